#include "engine/physics/Collider.h"

#include "engine/core/Global.h"
#include "engine/physics/RunningColliders.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace qb {

void Collider::OnEnable()
{
    filedLayer = GetObject().layer;
    Global<RunningColliders>().Add(*this, filedLayer);
}

void Collider::OnDisable()
{
    Global<RunningColliders>().Remove(*this, filedLayer);
}

void Collider::FollowLayer()
{
    if (!IsRunning() || GetObject().layer == filedLayer)
        return;
    Global<RunningColliders>().Refile(*this, filedLayer, GetObject().layer);
    filedLayer = GetObject().layer;
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const
{
    const Mat4& localToWorld = GetObject().WorldMatrix();
    const glm::mat3 axes(localToWorld);
    if (glm::determinant(axes) == 0)
        return std::nullopt;

    // The direction is not normalised again, so that distances along it stay those of the world.
    const glm::mat3 toLocal = glm::inverse(axes);
    const Vec3 origin = toLocal * (ray.origin - Vec3(localToWorld[3])) - centre;
    const Vec3 direction = toLocal * ray.direction;
    const Vec3 half = glm::abs(size) * 0.5f;

    // The ray is in the box while it is between all three pairs of opposite faces.
    float enters = -std::numeric_limits<float>::infinity();
    float leaves = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (direction[i] != 0) {
            const float reach = std::copysign(half[i], direction[i]);
            enters = std::max(enters, (-reach - origin[i]) / direction[i]);
            leaves = std::min(leaves, (reach - origin[i]) / direction[i]);
        } else if (std::abs(origin[i]) > half[i]) {
            return std::nullopt;
        }
    }
    return enters > 0 && enters <= leaves ? std::optional(enters) : std::nullopt;
}

// The sphere is worked out again only when the object or the box has changed since the last ray.
bool BoxCollider::MayReach(const Ray& ray, float maxDistance) const
{
    const GameObject& object = GetObject();
    const Mat4& localToWorld = object.WorldMatrix();
    if (bounds.placement != object.WorldPlacement() || bounds.size != size || bounds.centre != centre) {
        bounds.placement = object.WorldPlacement();
        bounds.size = size;
        bounds.centre = centre;
        bounds.middle = localToWorld * Vec4(centre, 1);
        // Each corner lies within the sum of the half axes. By Cauchy-Schwarz its square is at most three times the
        // sum of their squares, which spares the roots; the margin covers rounding.
        const Vec3 half = glm::abs(size) * 0.5f;
        float reachSquared = 0;
        for (int i = 0; i < 3; ++i)
            reachSquared += glm::dot(Vec3(localToWorld[i]), Vec3(localToWorld[i])) * half[i] * half[i];
        bounds.reachSquared = 3 * reachSquared * 1.001f + 1e-6f;
        bounds.reach = std::sqrt(bounds.reachSquared);
    }
    const Vec3 middle = bounds.middle;
    // A sphere beyond the ray's reach on any one axis is out of it, with a margin for rounding.
    const Vec3 gap = glm::abs(middle - ray.origin);
    const float within = (maxDistance + bounds.reach) * 1.001f + 1e-3f;
    if (gap.x > within || gap.y > within || gap.z > within)
        return false;
    const float along = std::clamp(glm::dot(middle - ray.origin, ray.direction), 0.f, maxDistance);
    const Vec3 apart = middle - ray.PointAt(along);
    return !(glm::dot(apart, apart) > bounds.reachSquared);
}

std::optional<float> GroundCollider::Intersect(const Ray& ray) const
{
    return ray.direction.y < 0 ? ray.DistanceToLevel(GetObject().Position().y) : std::nullopt;
}

} // namespace qb
