#pragma once

#include "engine/scene/Prefab.h"

namespace qb {

class RaiserPath;
class VanRaiser;

// Keeps the lift van coming and going, along the paths of the RaiserPath beside it.
class RaiserVanManager : public Component {
public:
    // Which kind of yard it serves; the scene sets it and nothing reads it.
    enum class UseType { Normal, New };

    void OnStart() override;

    // Makes a van and starts its first trip.
    void TryCreateRaiserVan();
    // Has the first van loaded and sent away, if it waits for that and no other is being loaded.
    void TryLoadRaiserVan();

    // The first is used.
    std::vector<Prefab> raiserVanPrefabs;
    bool loadingRaiserVan = false;
    UseType type = UseType::Normal;

private:
    std::vector<Ref<VanRaiser>> vanRaisers;
    Ref<RaiserPath> pathManager;
};

} // namespace qb
