#pragma once

#include "engine/scene/ActiveList.h"

#include <array>
#include <limits>

namespace qb {

class Collider;

// The running colliders, oldest first: all of them, and those of each layer, in which the order is the same.
class RunningColliders {
public:
    static constexpr int layerCount = std::numeric_limits<std::uint32_t>::digits;

    void Add(Collider& collider, int layer)
    {
        all.Add(collider);
        if (IsLayer(layer))
            byLayer[layer].Add(collider);
    }

    void Remove(Collider& collider, int layer)
    {
        all.Remove(collider);
        if (IsLayer(layer))
            byLayer[layer].Remove(collider);
    }

    // Among the colliders of its new layer it counts as the youngest.
    void Refile(Collider& collider, int from, int to)
    {
        if (IsLayer(from))
            byLayer[from].Remove(collider);
        if (IsLayer(to))
            byLayer[to].Add(collider);
    }

    ActiveList<Collider>& All() { return all; }
    ActiveList<Collider>& OfLayer(int layer) { return byLayer.at(layer); }

private:
    static bool IsLayer(int layer) { return layer >= 0 && layer < layerCount; }

    ActiveList<Collider> all;
    std::array<ActiveList<Collider>, layerCount> byLayer;
};

} // namespace qb
