#include "engine/physics/Physics.h"

#include "engine/core/Global.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace qb {
namespace {

template <class Visitor>
void ForEachHit(const Ray& ray, const RayFilter& filter, Visitor visit)
{
    Global<ActiveList<Collider>>().ForEach([&](const Collider& collider) {
        GameObject& object = collider.GetObject();
        if ((filter.layers & MaskOf(object.layer)) == 0 || (!filter.tag.empty() && object.tag != filter.tag))
            return;
        if (!collider.MayReach(ray, filter.maxDistance))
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
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Physics::Linecast(Vec3 from, Vec3 to)
{
    return Raycast({from, to - from}, {.maxDistance = glm::distance(from, to)});
}

} // namespace qb
