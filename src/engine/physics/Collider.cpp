#include "engine/physics/Collider.h"

#include "engine/core/Global.h"
#include "engine/physics/RunningColliders.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

bool IsFinite(Vec3 vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

float LargestPart(Vec3 vector)
{
    const Vec3 size = glm::abs(vector);
    return std::max({size.x, size.y, size.z});
}

} // namespace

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

// Quick tests only ever say no where a hit is out of the question, so the margins are wide. The rounding inside
// Intersect grows with the distances involved and with how unevenly the box's axes are scaled; the boxes are bounded
// only where that is at most 200 to 1, and it then stays far below a hundredth of those distances.
RayReach::RayReach(const Ray& ray, float maxDistance)
{
    const Vec3 end = ray.PointAt(maxDistance);
    bounded = std::isfinite(maxDistance) && IsFinite(ray.origin) && IsFinite(end);
    if (!bounded)
        return;
    middle = (ray.origin + end) * 0.5f;
    half =
        glm::abs(end - ray.origin) * 0.5f + (1e-2f * std::abs(maxDistance) + 1e-5f * LargestPart(ray.origin) + 1e-3f);
}

void BoxCollider::SetSize(Vec3 next)
{
    size = next;
    Reshaped();
}

void BoxCollider::SetCentre(Vec3 next)
{
    centre = next;
    Reshaped();
}

Collider::Bounds BoxCollider::WorldBounds() const
{
    const Mat4& localToWorld = GetObject().WorldMatrix();
    const glm::mat3 axes(localToWorld);
    const float determinant = glm::determinant(axes);
    if (determinant == 0)
        return {.empty = true};

    const Vec3 halfSize = glm::abs(size) * 0.5f;
    Vec3 extent(0);
    float squares = 0;
    for (int i = 0; i < 3; ++i) {
        extent += glm::abs(axes[i]) * halfSize[i];
        squares += glm::dot(axes[i], axes[i]);
    }
    const Vec3 offset = axes * centre;
    const Vec3 middle = Vec3(localToWorld[3]) + offset;
    // The condition number of the axes is at most the cube of their root sum of squares over the determinant.
    if (!(squares * std::sqrt(squares) <= 200 * std::abs(determinant)))
        return {.middle = middle};
    const float margin = 1e-2f * (LargestPart(extent) + LargestPart(offset)) + 1e-5f * LargestPart(middle) + 1e-3f;
    return {.middle = middle, .half = extent + margin};
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const
{
    const GameObject& object = GetObject();
    const Mat4& localToWorld = object.WorldMatrix();
    if (inverse.placement != object.WorldPlacement()) {
        const glm::mat3 axes(localToWorld);
        inverse.placement = object.WorldPlacement();
        inverse.flat = glm::determinant(axes) == 0;
        if (!inverse.flat)
            inverse.toLocal = glm::inverse(axes);
    }
    if (inverse.flat)
        return std::nullopt;

    // The direction is not normalised again, so that distances along it stay those of the world.
    const Vec3 origin = inverse.toLocal * (ray.origin - Vec3(localToWorld[3])) - centre;
    const Vec3 direction = inverse.toLocal * ray.direction;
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

std::optional<float> GroundCollider::Intersect(const Ray& ray) const
{
    return ray.direction.y < 0 ? ray.DistanceToLevel(GetObject().Position().y) : std::nullopt;
}

} // namespace qb
