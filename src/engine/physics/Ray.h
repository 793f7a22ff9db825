#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace qb {

// A half-line. Its direction has length 1, or is zero if it was too short to tell; such a ray hits nothing.
struct Ray {
    Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(Normalized(direction)) {}

    Vec3 PointAt(float distance) const { return origin + direction * distance; }

    // How far along it meets the level plane at this height, if it does.
    std::optional<float> DistanceToLevel(float height) const
    {
        if (direction.y == 0)
            return std::nullopt;
        const float distance = (height - origin.y) / direction.y;
        return distance > 0 ? std::optional(distance) : std::nullopt;
    }

    Vec3 origin;
    Vec3 direction;
};

// The part of a ray within a distance of its origin, as a box along the world's axes that is larger than it by a
// margin for rounding. A ray without end, or not finite, gets no box.
struct RayReach {
    RayReach(const Ray& ray, float maxDistance);

    bool bounded;
    Vec3 middle{0};
    Vec3 half{0};
};

} // namespace qb
