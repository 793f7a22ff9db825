#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <limits>

// Space is left-handed with y up, and angles are in degrees: a yaw of h turns local +x to (cos h, 0, -sin h).
namespace qb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
} // namespace axis

// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 degrees);
Quat Yaw(float degrees);
// The angles from which Euler makes this rotation, each from -180 to 180.
Vec3 EulerAngles(Quat rotation);

// Turns local +z to `forward`. No direction gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = axis::up);
// The shorter way round, with t held to [0, 1].
Quat Slerp(Quat from, Quat to, float t);

// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
// A step of at most `distance` that ends exactly on the target.
Vec3 MoveTowards(Vec3 from, Vec3 target, float distance);

// Truncates towards zero. What does not fit gives the nearest value that does, and NaN gives 0.
template <class Integer = int>
constexpr Integer Saturate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (value != value)
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

// An sRGB colour with straight alpha, each part from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Mix(Color to, float t) const
    {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr Color Lighter(float amount) const { return Mix({1, 1, 1, a}, amount); }
    constexpr Color Darker(float amount) const { return Mix({0, 0, 0, a}, amount); }

    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

// An upright rectangle, given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 point) const
    {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Rect Intersection(const Rect& other) const { return Between(max(Min(), other.Min()), min(Max(), other.Max())); }

    bool operator==(const Rect&) const = default;
};

} // namespace qb
