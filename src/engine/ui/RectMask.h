#pragma once

#include "engine/ui/UiComponent.h"

namespace qb {

// Nothing below its object is drawn or touched outside the object's rectangle.
class RectMask final : public Copyable<RectMask, UiComponent> {
public:
    void Affect(UiContext& context, const Rect& rect) const override
    {
        context.clip = context.clip.Intersection(context.ScreenBounds(rect));
    }
};

} // namespace qb
