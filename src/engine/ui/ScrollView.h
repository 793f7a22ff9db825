#pragma once

#include "engine/ui/PointerHandler.h"

namespace qb {

enum class ScrollAxis { Vertical, Horizontal };
enum class ScrollMovement { Elastic, Unrestricted };

// Lets a finger drag its content along one axis, and lets the content glide on afterwards. Its object is the viewport.
// The content hangs from the top, or from the left, so that its anchored position is 0 at the start; anyone may set or
// tween that. Disabling the view stops the scrolling.
class ScrollView final : public Copyable<ScrollView, DragHandler> {
public:
    explicit ScrollView(Ref<RectTransform> content, ScrollAxis direction = ScrollAxis::Vertical)
        : content(content), direction(direction)
    {
    }

    Ref<RectTransform> content;
    // Elastic content resists being dragged past its ends, and springs back.
    ScrollMovement movement = ScrollMovement::Elastic;

    // How far the view is from the start of the content, and how far it can go.
    float Scrolled() const;
    float Range() const;
    // Jumps there, within the range, and stops.
    void ScrollTo(float distance);
    // Scrolls just far enough to show a rectangle inside the content.
    void Reveal(RectTransform& item);

    bool IsDragging() const { return dragging; }
    // Of the content, in canvas units a second.
    Vec2 Velocity() const { return Forward() * speed; }
    void StopMovement() { speed = 0; }

    void OnTouched() override { StopMovement(); }
    bool WantsDrag(Vec2 travel) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void LateUpdate() override;

private:
    void OnDisable() override;
    int Axis() const { return direction == ScrollAxis::Vertical ? 1 : 0; }
    // The way the content moves as the view goes on through it.
    Vec2 Forward() const { return direction == ScrollAxis::Vertical ? Vec2(0, 1) : Vec2(-1, 0); }
    // The same in the viewport's space: a mirrored row scrolls the other way.
    Vec2 ForwardOnScreen() const { return content->IsMirrored() ? Vec2(-Forward().x, Forward().y) : Forward(); }
    float FingerAt(Vec2 screen) const;
    float Overshoot(float distance) const;
    void MoveTo(float distance);

    ScrollAxis direction;
    float speed = 0;
    // The scrolled distance less the finger's place, which stays the same throughout a drag.
    float grip = 0;
    bool dragging = false;
};

} // namespace qb
