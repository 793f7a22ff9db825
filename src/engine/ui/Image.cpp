/*
 * Paints a sprite or a plain rectangle as a radial, nine-sliced or straight part, and tells the
 * layout how large the picture wants to be. Drawing and measuring both go by the shown sprite, so
 * changing either sprite marks the layout dirty.
 */
#include "engine/ui/Image.h"

namespace qb {
namespace {

Rect FitInside(const Rect& rect, Vec2 shape)
{
    // The smaller ratio makes both sides fit: a 200 by 100 shape in a 100 by 100 rectangle is
    // halved to 100 by 50 and centred.
    const Vec2 half = shape * std::min(rect.width / shape.x, rect.height / shape.y) / 2.f;
    return Rect::Between(rect.Centre() - half, rect.Centre() + half);
}

} // namespace

void Image::SetSprite(Sprite value)
{
    // Updated even when the sprite stays the same: a default image is a plain rectangle, but one
    // given an empty sprite shows nothing.
    missing = !value;
    if (std::exchange(sprite, value) != value)
        MarkLayoutDirty();
}

void Image::SetOverrideSprite(Sprite value)
{
    if (std::exchange(overrideSprite, value) != value)
        MarkLayoutDirty();
}

void Image::SetNativeSize()
{
    if (const Sprite shown = ShownSprite())
        GetRect().SetSize(shown.Size());
}

void Image::Draw(DrawList& list, const Rect& rect, const UiContext& context)
{
    const Sprite shown = ShownSprite();
    const float amount = std::min(fillAmount, 1.f);
    // A missing sprite does not matter while an override shows. The negated test also stops a NaN
    // amount.
    if ((missing && !shown) || !(amount > 0) || color.a <= 0 || rect.IsEmpty())
        return;

    Paint paint = PaintIn(context);
    paint.additive = additive;
    const Rect area = keepAspect && shown ? FitInside(rect, shown.Size()) : rect;
    const bool turns = showsDirection || (amount < 1 && fillMethod == FillMethod::Horizontal);
    const bool mirrored = turns && GetRect().IsMirrored();
    const Affine2 unturned = list.transform;
    // Reflects about the area's middle: with the centre at 50, x = 20 lands on 80.
    if (mirrored && showsDirection)
        list.transform = unturned * Affine2::From({2 * area.Centre().x, 0}, 0, {-1, 1});
    // At amount 0.3 a mirrored horizontal fill starts 0.7 across the area, in the list's own
    // coordinates.
    const float unfilled = mirrored && fillMethod == FillMethod::Horizontal ? 1 - amount : 0;
    if (amount < 1 && fillMethod == FillMethod::Radial)
        list.AddRadial(shown, area, amount, paint);
    else if (shown && shown.HasBorder())
        list.AddSliced(shown, {area.x + area.width * unfilled, area.y, area.width * amount, area.height}, paint,
                       borderScale);
    else
        list.AddPart(shown, area, {unfilled, 0, amount, 1}, paint);
    list.transform = unturned;
}

float Image::ContentWidth()
{
    const Sprite shown = ShownSprite();
    if (!shown)
        return 0;
    RectTransform& rect = GetRect();
    // With a height that does not follow the content, the width is worked back from it: 100 high
    // with a 200 by 50 sprite gives 400.
    if (keepAspect && !rect.FollowsContent(1))
        return rect.PreferredHeight(0) * shown.Size().x / shown.Size().y;
    return shown.Size().x;
}

float Image::ContentHeight(float width)
{
    const Sprite shown = ShownSprite();
    if (!shown)
        return 0;
    // A width of 300 with a 200 by 100 sprite gives a height of 150. If the width follows the
    // content too, the sprite's own height serves.
    const bool scalesWithWidth = keepAspect && !GetRect().FollowsContent(0);
    return scalesWithWidth ? width * shown.Size().y / shown.Size().x : shown.Size().y;
}

} // namespace qb
