#pragma once

#include "engine/physics/Collider.h"

#include <string_view>
#include <vector>

namespace qb {

// A set of the layers 0 to 31, one bit each.
using LayerMask = std::uint32_t;

inline constexpr LayerMask allLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer)
{
    return layer >= 0 && layer < std::numeric_limits<LayerMask>::digits ? LayerMask{1} << layer : 0;
}

// Which colliders a ray heeds; it passes through the others. An empty tag stands for any.
struct RayFilter {
    float maxDistance = std::numeric_limits<float>::infinity();
    LayerMask layers = allLayers;
    std::string_view tag;
    // One that it passes through in any case, such as the caster's own.
    const Collider* except = nullptr;
};

// The object is good for the rest of the frame.
struct RaycastHit {
    GameObject* object;
    Vec3 point;
    float distance;
};

// Casts rays against the running colliders, as they stand at that moment. A ray ignores a collider that it starts in.
//
//     Physics::Raycast({nose, heading}, {.maxDistance = 5.5f, .layers = MaskOf(vanLayer)})
class Physics {
public:
    // The nearest hit. Allocates nothing.
    static std::optional<RaycastHit> Raycast(const Ray& ray, const RayFilter& filter = {});
    // One hit for each collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, const RayFilter& filter = {});
    // The first hit on the way from one point to another.
    static std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to);
};

} // namespace qb
