#pragma once

#include "engine/canvas/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace qb {

// What an object inherits from all above it on its canvas.
struct UiContext {
    // From the object's own space to screen pixels.
    Affine2 transform;
    // In screen pixels.
    Rect clip;
    float alpha = 1;
    bool grey = false;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The upright box on the screen around a rectangle of the object's space.
    Rect ScreenBounds(const Rect& local) const;
};

// The base of the components that live on a canvas.
class UiComponent : public Component {
public:
    // Throws when the object has none.
    RectTransform& GetRect() const { return GetObject().Get<RectTransform>(); }

    // Changes what its object and all below it inherit. `rect` is the object's rectangle.
    virtual void Affect(UiContext&, const Rect& /*rect*/) const {}
    // Whether a touch on the object's rectangle stops there.
    virtual bool TakesRaycasts() const { return false; }

    // The room that it would like, asked of a layout group or a graphic whose rectangle follows its content.
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }

protected:
    void MarkLayoutDirty() const;
};

} // namespace qb
