/*
 * Gives the upright screen box of a rectangle and passes layout changes on to the RectTransform.
 */
#include "engine/ui/UiComponent.h"

namespace qb {

Rect UiContext::ScreenBounds(const Rect& local) const
{
    const Vec2 centre = transform(local.Centre());
    // A unit square turned by 45 degrees reaches about 0.71 each way.
    const Vec2 reach = (abs(transform.x) * local.width + abs(transform.y) * local.height) / 2.f;
    return Rect::Between(centre - reach, centre + reach);
}

void UiComponent::MarkLayoutDirty() const
{
    if (auto* rect = GetObject().GetComponent<RectTransform>())
        rect->MarkDirty();
}

} // namespace qb
