#include "engine/physics/Collider.h"

#include "engine/core/Global.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/GameObject.h"

namespace qb {

void Collider::OnEnable()
{
    Global<ActiveList<Collider>>().Add(*this);
}

void Collider::OnDisable()
{
    Global<ActiveList<Collider>>().Remove(*this);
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

std::optional<float> GroundCollider::Intersect(const Ray& ray) const
{
    return ray.direction.y < 0 ? ray.DistanceToLevel(GetObject().Position().y) : std::nullopt;
}

} // namespace qb
