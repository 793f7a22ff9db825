/*
 * Builds and takes apart rotations and moves points, with fallbacks where a direction or an angle
 * is undefined.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace qb {

Quat Euler(Vec3 degrees)
{
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, axis::up) * glm::angleAxis(angles.x, axis::right) *
           glm::angleAxis(angles.z, axis::forward);
}

Quat Yaw(float degrees)
{
    return glm::angleAxis(glm::radians(degrees), axis::up);
}

Vec3 EulerAngles(Quat rotation)
{
    // The third column is where +z goes, and its y is minus the sine of the pitch: -0.5 gives 30
    // degrees. The clamp keeps rounding past 1 from making asin return NaN.
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float pitch = std::asin(std::clamp(-m[2].y, -1.f, 1.f));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (std::abs(m[2].y) > 0.999999f)
        return glm::degrees(Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return Quat(1, 0, 0, 0);
    // With `up` along z the cross product vanishes, so another axis takes its place: looking
    // straight up gives x = (-1, 0, 0).
    Vec3 x = Normalized(cross(up, z));
    if (x == Vec3(0))
        x = Normalized(cross(std::abs(z.z) < 0.9f ? axis::forward : axis::up, z));
    return glm::quat_cast(glm::mat3(x, cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return normalize(glm::slerp(from, to, std::clamp(t, 0.f, 1.f)));
}

Vec3 Normalized(Vec3 vector)
{
    const float size = length(vector);
    return size > 0.00001f ? vector / size : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float distance)
{
    // Steps of 4 from 0 to 10 give 4, 8, 10. The test for 0 avoids dividing by zero when the
    // distance is negative.
    const float gap = length(target - from);
    return gap <= distance || gap == 0 ? target : from + (target - from) * (distance / gap);
}

} // namespace qb
