/*
 * Answers ray queries with one walk over the running colliders, which applies the cheap tests
 * before it asks a shape for its exact hit. Raycast and RaycastAll differ only in what they do
 * with each hit: keep the nearest, or gather and sort.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Global.h"
#include "engine/physics/RunningColliders.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <bit>

namespace qb {
namespace {

// A ray that heeds one layer visits only its colliders, in the same order.
ActiveList<Collider>& CollidersFor(LayerMask layers)
{
    auto& running = Global<RunningColliders>();
    // A mask of 8 has one bit and picks layer 3. An empty mask takes the full list, where the
    // layer test turns every collider away.
    return std::has_single_bit(layers) ? running.OfLayer(std::countr_zero(layers)) : running.All();
}

template <class Visitor>
void ForEachHit(const Ray& ray, const RayFilter& filter, Visitor visit)
{
    const RayReach reach(ray, filter.maxDistance);
    CollidersFor(filter.layers).ForEach([&](const Collider& collider) {
        if (&collider == filter.except)
            return;
        GameObject& object = collider.GetObject();
        // Tested even on a single layer's list, as an object can change layer while its collider
        // is still filed under the old one.
        if ((filter.layers & MaskOf(object.layer)) == 0 || (!filter.tag.empty() && object.tag != filter.tag))
            return;
        if (!collider.MayReach(reach))
            return;
        if (const auto distance = collider.Intersect(ray); distance && *distance <= filter.maxDistance)
            visit(RaycastHit{&object, ray.PointAt(*distance), *distance});
    });
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, const RayFilter& filter)
{
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, filter, [&](const RaycastHit& hit) {
        if (!nearest || hit.distance < nearest->distance)
            nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, const RayFilter& filter)
{
    std::vector<RaycastHit> hits;
    ForEachHit(ray, filter, [&](const RaycastHit& hit) { hits.push_back(hit); });
    // Equal distances stay in visiting order, as in Raycast, where the first one visited wins.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Physics::Linecast(Vec3 from, Vec3 to)
{
    return Raycast({from, to - from}, {.maxDistance = glm::distance(from, to)});
}

} // namespace qb
