#pragma once

#include "engine/reactive/Event.h"
#include "engine/ui/PointerHandler.h"

namespace qb {

// Raises `onClick` when its object's rectangle is tapped. A subclass that overrides the pointer events calls these too.
class Button : public Copyable<Button, PointerHandler> {
public:
    // When false it still stops touches, but does not react.
    bool interactable = true;
    // Whether it and all on it turn grey while it is not interactable.
    bool greysOut = true;
    Event<> onClick;
    // A tap while it alone says no: it is not interactable, though nothing around it blocks it.
    Event<> onRefusedClick;

    // Also false inside a canvas group that is not interactable.
    bool IsInteractable() const;
    // From pointer down to pointer up, wherever the finger goes.
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEvent&) override { pressed = true; }
    void OnPointerUp(const PointerEvent&) override { pressed = false; }
    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override { pressed = false; }

    void Affect(UiContext& context, const Rect&) const override { context.grey |= greysOut && !interactable; }

private:
    bool GroupsLetThrough() const;

    bool pressed = false;
};

} // namespace qb
