/*
 * Moves the main camera directly, by tween, or by a small state machine for the player's panning.
 * Follow and Fling choose the motion, Step advances it once per call, and it ends by itself when
 * the target is near or the speed is low. The last smoothing step is kept, as it limits the
 * coasting that follows.
 */
#include "logistics/scene/MapCamera.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "logistics/scene/Map.h"

#include <cmath>

namespace qb {

Vec3 MapCamera::Position()
{
    return Camera::Main().GetObject().Position();
}

float MapCamera::Size()
{
    return Camera::Main().orthographicSize;
}

void MapCamera::SetPosition(Vec3 position)
{
    Camera::Main().GetObject().SetPosition(position);
}

void MapCamera::SetSize(float size)
{
    Camera::Main().orthographicSize = size;
}

Vec3 MapCamera::PositionOver(Vec3 point)
{
    const Vec3 forward = Camera::Main().GetObject().Forward();
    // Goes back from the point along the view direction. At height 100 with forward.y at -0.5 the
    // factor is -200, which puts the camera 100 above the point. The view must not be level, or
    // this divides by zero.
    return point + forward * (Position().y / forward.y);
}

Tween MapCamera::MoveTo(Vec3 position, float seconds, Ease ease)
{
    return tween::To(*this, Position, SetPosition, position, seconds, ease);
}

Tween MapCamera::ZoomTo(float size, float seconds, Ease ease)
{
    return tween::To(*this, Size, SetSize, size, seconds, ease);
}

Vec3 MapCamera::Follow(Vec3 target)
{
    motion = Motion::Smoothing;
    return moveTarget = WithinBounds(target);
}

void MapCamera::Fling(Vec3 velocity)
{
    constexpr float topSpeed = 240;
    inertiaSpeed = length(velocity) > topSpeed ? Normalized(velocity) * topSpeed : velocity;
    motion = Motion::Inertia;
    InertiaStep();
}

void MapCamera::Step()
{
    if (motion == Motion::Inertia)
        InertiaStep();
    else if (motion == Motion::Smoothing)
        SmoothingStep();
}

Vec3 MapCamera::WithinBounds(Vec3 position) const
{
    const Rect bound = GetObject().Get<Map>().mapBound();
    // The bounds are a flat rectangle whose y stands for the world's z; the height passes through
    // unchanged.
    const Vec2 held = clamp(Vec2(position.x, position.z), bound.Min(), bound.Max());
    return {held.x, position.y, held.y};
}

void MapCamera::SmoothingStep()
{
    constexpr float shareOfTheWay = std::min(16 * Time::Delta(), 1.f);
    constexpr float closeEnough = 0.1f;
    lastMoveStep = (moveTarget - Position()) * shareOfTheWay;
    SetPosition(Position() + lastMoveStep);
    // Steps that cover a share of what is left get ever shorter, so the glide is ended once it is
    // near enough.
    if (distance(Position(), moveTarget) < closeEnough)
        Stop();
}

void MapCamera::InertiaStep()
{
    constexpr float leftAfterASecond = 0.04f;
    constexpr float slowest = 2;
    // The power makes the slowing independent of the frame rate: after half a second a fifth is
    // left, so 240 becomes 48, whether that took 15 frames or 60.
    inertiaSpeed *= std::pow(leftAfterASecond, Time::Delta());
    if (length(inertiaSpeed) < slowest)
        return Stop();
    // The camera never leaves the finger faster than it was following it.
    const Vec3 step = inertiaSpeed * Time::Delta();
    SetPosition(WithinBounds(Position() + (length(lastMoveStep) < length(step) ? lastMoveStep : step)));
}

} // namespace qb
