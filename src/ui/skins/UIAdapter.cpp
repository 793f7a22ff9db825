/*
 * Multiplies both sides of the rectangle by one factor, once, at the start.
 */
#include "ui/skins/UIAdapter.h"

#include "engine/ui/Canvas.h"

namespace qb {

void UIAdapter::OnStart()
{
    const Vec2 canvas = Canvas::Of(GetObject()).Size();
    RectTransform& rect = GetRect();
    const Vec2 size = rect.Size();
    // A rectangle of 720 by 300 on a canvas 1080 wide becomes 1080 by 450. A side of zero would be
    // divided by, so the size then stays.
    if (adapterType == AdapterType::Width && size.x > 0)
        rect.SetSize(size * (canvas.x / size.x));
    else if (adapterType == AdapterType::Height && size.y > 0)
        rect.SetSize(size * (canvas.y / size.y));
    else if (adapterType == AdapterType::Auto)
        rect.SetSize(size * (canvas.x / Canvas::designWidth));
}

} // namespace qb
