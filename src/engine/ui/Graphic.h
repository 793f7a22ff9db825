#pragma once

#include "engine/ui/UiComponent.h"

namespace qb {

// Something that is painted on a canvas, after its object's parent and earlier siblings. Disabling it hides it alone.
class Graphic : public UiComponent {
public:
    Color color;
    bool grey = false;
    // Whether it stops touches, as a panel's background does. A button needs no graphic to be touched.
    bool raycastTarget = false;

    // Adds itself to the list, whose transform and clip are set for its object. `rect` is the object's rectangle, which
    // is empty when it has no RectTransform.
    virtual void Draw(DrawList& list, const Rect& rect, const UiContext& context) = 0;

    bool TakesRaycasts() const override { return raycastTarget; }

protected:
    Paint PaintIn(const UiContext& context) const
    {
        return {.color = color.WithAlpha(color.a * context.alpha), .grey = grey || context.grey};
    }
};

} // namespace qb
