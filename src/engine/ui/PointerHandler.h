#pragma once

#include "engine/ui/UiComponent.h"

namespace qb {

// A finger on the UI, in screen pixels from the lower left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
};

// Takes the presses on its object's rectangle, and on those children that have no handler of their own.
class PointerHandler : public UiComponent {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // The press is over: the finger has lifted, wherever it is, or has begun to drag something.
    virtual void OnPointerUp(const PointerEvent&) {}
    // The finger has left it while still down.
    virtual void OnPointerExit(const PointerEvent&) {}
    // Follows OnPointerUp when the finger has lifted over it.
    virtual void OnPointerClick(const PointerEvent&) {}

    bool TakesRaycasts() const override { return true; }
};

// Takes over a press on or below its object once the finger has moved far enough.
class DragHandler : public UiComponent {
public:
    // A finger has come down that may become a drag.
    virtual void OnTouched() {}
    // Whether a finger that has come this way is meant for it.
    virtual bool WantsDrag(Vec2 /*travel*/) { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    // Each frame of the drag, moved or not.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    bool TakesRaycasts() const override { return true; }
};

} // namespace qb
