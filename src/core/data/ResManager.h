#pragma once

#include "engine/reactive/Step.h"

namespace qb {

// Loads a resource as a step. T is a kind of resource with a static Load, such as Prefab or Sprite; a missing one is
// reported and comes back empty.
class ResManager {
public:
    // With `isAsync` the loading waits for the next frame; without, the step ends as soon as it starts.
    template <class T>
    static Step<T> LoadPrefab(std::string assetName, bool isAsync)
    {
        if (isAsync)
            co_await NextFrame();
        co_return T::Load(assetName);
    }
};

} // namespace qb
