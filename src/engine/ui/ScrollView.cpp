/*
 * Moves the content along one axis, by finger, by glide or by a direct jump. All of these work on
 * one number, the scrolled distance, which Scrolled reads from the content's anchored position and
 * MoveTo writes back, so no second copy can go stale. OnDrag sets the position and keeps a
 * smoothed speed; once the drag ends, LateUpdate uses that speed to glide and pulls the content
 * back from beyond its ends.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

// What is left of a glide's speed after a second.
constexpr float glideDecay = 0.135f;
// How much of the way back, and of the speed, each frame past an end takes.
constexpr float springBack = 0.18f;
constexpr float brake = 0.4f;
// How quickly the speed follows the finger's, which comes in uneven steps.
constexpr float speedSmoothing = 0.3f;
constexpr float restingSpeed = 5;
constexpr float restingDistance = 0.5f;

// Past an end the content follows the finger less and less, and never by more than the viewport.
float RubberBand(float pull, float viewport)
{
    // In a viewport of 100, a pull of 100 moves the content 55 / 1.55, about 35.
    constexpr float stiffness = 0.55f;
    return viewport > 0 ? pull * stiffness / (1 + std::abs(pull) * stiffness / viewport) : 0;
}

} // namespace

float ScrollView::Scrolled() const
{
    return dot(content->AnchoredPosition(), Forward());
}

float ScrollView::Range() const
{
    // Content shorter than the viewport has a range of 0, not a negative one, which keeps the
    // clamps valid.
    return std::max(content->Size()[Axis()] - GetRect().Size()[Axis()], 0.f);
}

void ScrollView::ScrollTo(float distance)
{
    StopMovement();
    MoveTo(std::clamp(distance, 0.f, Range()));
}

void ScrollView::Reveal(RectTransform& item)
{
    const Rect view = GetRect().LocalRect();
    const Rect own = item.LocalRect();
    const auto inView = [&](Vec2 point) {
        return GetObject().InverseTransformPoint(item.GetObject().TransformPoint(Vec3(point, 0)))[Axis()];
    };
    // An item that reaches 40 below a vertical view gives 40 here and scrolls the content up by
    // 40. An item in full view gives 0 twice.
    const float beforeMin = std::max(view.Min()[Axis()] - inView(own.Min()), 0.f);
    const float beyondMax = std::max(inView(own.Max()) - view.Max()[Axis()], 0.f);
    ScrollTo(Scrolled() + (beforeMin - beyondMax) * ForwardOnScreen()[Axis()]);
}

bool ScrollView::WantsDrag(Vec2 travel)
{
    return std::abs(travel[Axis()]) >= std::abs(travel[1 - Axis()]);
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    dragging = true;
    // Measured from where the finger was pressed, so the travel before the drag began is made up
    // on the first move.
    grip = Scrolled() - FingerAt(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!dragging)
        return;
    const float pulledTo = grip + FingerAt(event.position);
    // With a range of 300 and a pull to 400, 100 is beyond. The content then stands at 300 plus
    // the softened part of that 100.
    const float beyond = Overshoot(pulledTo);
    const float target = pulledTo - beyond + RubberBand(beyond, GetRect().Size()[Axis()]);
    // Must come before MoveTo, since Scrolled still has to give the old position.
    speed = glm::mix(speed, (target - Scrolled()) / Time::Delta(), speedSmoothing);
    MoveTo(target);
}

void ScrollView::LateUpdate()
{
    if (dragging || !content)
        return;
    const float position = Scrolled() + speed * Time::Delta();
    const float beyond = Overshoot(position);
    if (speed == 0 && beyond == 0)
        return;

    // The last half unit is taken in one step; a fixed share of the rest would never quite arrive.
    MoveTo(position - beyond * (std::abs(beyond) < restingDistance ? 1 : springBack));
    // The glide decays by time, to about 0.37 of its speed in half a second at any frame rate,
    // while the brake works per frame.
    speed *= beyond != 0 ? 1 - brake : std::pow(glideDecay, Time::Delta());
    // Content past an end still springs back at speed 0, because the overshoot alone keeps the
    // update going.
    if (std::abs(speed) < restingSpeed)
        StopMovement();
}

void ScrollView::OnDisable()
{
    dragging = false;
    StopMovement();
}

float ScrollView::FingerAt(Vec2 screen) const
{
    return dot(Canvas::Of(GetObject()).ScreenToLocal(GetObject(), screen), ForwardOnScreen());
}

float ScrollView::Overshoot(float distance) const
{
    // Unrestricted content has no overshoot, hence neither resistance nor spring-back, though
    // ScrollTo still clamps it.
    return movement == ScrollMovement::Elastic ? distance - std::clamp(distance, 0.f, Range()) : 0;
}

void ScrollView::MoveTo(float distance)
{
    Vec2 position = content->AnchoredPosition();
    position[Axis()] = distance * Forward()[Axis()];
    content->SetAnchoredPosition(position);
}

} // namespace qb
