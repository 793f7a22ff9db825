#include "engine/physics/Collider.h"

#include "engine/core/Global.h"
#include "engine/physics/RunningColliders.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qb {
namespace {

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
// only where that is at most 200 to 1, and it then stays far below a hundredth of those distances. The margin for the
// size of the coordinates themselves lies on the ray's side alone: wherever a hit could be, the box's coordinates are
// about as large as the ray's.
RayReach::RayReach(const Ray& ray, float maxDistance)
{
    const Vec3 end = ray.PointAt(maxDistance);
    middle = (ray.origin + end) * 0.5f;
    half =
        glm::abs(end - ray.origin) * 0.5f + (1e-2f * std::abs(maxDistance) + 2e-5f * LargestPart(ray.origin) + 1e-3f);
    bounded = std::isfinite(middle.x + middle.y + middle.z + half.x + half.y + half.z);
}

void BoxCollider::SetSize(Vec3 next)
{
    size = next;
    extent.known = false;
    Reshaped();
}

void BoxCollider::SetCentre(Vec3 next)
{
    centre = next;
    extent.known = false;
    Reshaped();
}

// As an object moves, its axes mostly stay as they were, and only the middle moves with it.
Collider::Bounds BoxCollider::WorldBounds() const
{
    const Mat4& localToWorld = GetObject().WorldMatrix();
    const glm::mat3 axes(localToWorld);
    if (!extent.known || std::memcmp(&axes, &extent.axes, sizeof axes) != 0) {
        extent.known = true;
        extent.axes = axes;
        extent.bounds = AboutOrigin(axes);
    }
    Bounds bounds = extent.bounds;
    bounds.middle += Vec3(localToWorld[3]);
    return bounds;
}

Collider::Bounds BoxCollider::AboutOrigin(const glm::mat3& axes) const
{
    const float determinant = glm::determinant(axes);
    if (determinant == 0)
        return {.empty = true};
    const Vec3 halfSize = glm::abs(size) * 0.5f;
    Vec3 reach(0);
    float squares = 0;
    for (int i = 0; i < 3; ++i) {
        reach += glm::abs(axes[i]) * halfSize[i];
        squares += glm::dot(axes[i], axes[i]);
    }
    const Vec3 offset = axes * centre;
    // The condition number of the axes is at most the cube of their root sum of squares over the determinant.
    if (!(squares * std::sqrt(squares) <= 200 * std::abs(determinant)))
        return {.middle = offset};
    return {.middle = offset, .half = reach + (1e-2f * (LargestPart(reach) + LargestPart(offset)) + 1e-3f)};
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
