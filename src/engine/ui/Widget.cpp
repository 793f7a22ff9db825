/*
 * Implements the chained modifiers that build up a UI object. Each one runs on an expiring Widget,
 * changes a component of its object at once and moves the Widget on to the next call. Nothing is
 * collected for later, so order counts wherever two modifiers write the same property. Part
 * expects its component to be there already, while Ensure adds a missing one.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace qb::ui {
namespace {

Vec2 PointOf(Anchor anchor)
{
    // Relies on the order of Anchor, three to a row from the top left. Right is 5, which gives (2,
    // 1) / 2, or (1, 0.5); TopLeft is 0 and gives (0, 1).
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

template <class T>
T& Ensure(GameObject& object)
{
    T* found = object.GetComponent<T>();
    return found ? *found : object.AddComponent<T>();
}

} // namespace

// The RectTransform is added first of all, as the size and place modifiers fetch it without a
// check.
Widget::Widget(std::string name) : Node(std::move(name))
{
    (*this)->AddComponent<RectTransform>();
}

Widget Widget::Size(float width, float height) &&
{
    return std::move(*this).Width(width).Height(height);
}

Widget Widget::Width(float width) &&
{
    Part<RectTransform>().SetWidth(width);
    return std::move(*this);
}

Widget Widget::Height(float height) &&
{
    Part<RectTransform>().SetHeight(height);
    return std::move(*this);
}

Widget Widget::Flex(float weight) &&
{
    Part<RectTransform>().SetFlex(weight);
    return std::move(*this);
}

Widget Widget::At(Anchor anchor, float x, float y) &&
{
    // Only the pivot sets this apart from On. A Pivot called earlier in the chain is overwritten.
    Part<RectTransform>().SetPivot(PointOf(anchor));
    return std::move(*this).On(anchor, x, y);
}

Widget Widget::On(Anchor anchor, float x, float y) &&
{
    auto& rect = Part<RectTransform>();
    rect.SetAnchors(PointOf(anchor), PointOf(anchor));
    // Replaces the shift, so a call to Shift has to come after At or On to count.
    rect.SetShift({x, y});
    return std::move(*this);
}

Widget Widget::Dock(Edge edge, const Insets& margin) &&
{
    // Along is the axis that stretches with the parent, 0 for x and 1 for y; across is the one
    // that keeps its thickness.
    const int along = edge == Edge::Top || edge == Edge::Bottom ? 0 : 1;
    const int across = 1 - along;
    const bool farSide = edge == Edge::Top || edge == Edge::Right;
    const Vec2 low(margin.left, margin.bottom);
    const Vec2 high(-margin.right, -margin.top);

    Vec2 anchorMin(0), anchorMax(1), pivot(0.5f);
    // Both anchors and the pivot meet on the docked edge, while the other axis keeps its span from
    // 0 to 1.
    anchorMin[across] = anchorMax[across] = pivot[across] = farSide ? 1 : 0;
    auto& rect = Part<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);

    // Read before SetOffsets overwrites it. Docked to the bottom with a thickness of 60 and
    // margins of 10 left, 20 right and 5 below, the offsets become (10, 5) and (-20, 65).
    const float thickness = (rect.OffsetMax() - rect.OffsetMin())[across];
    Vec2 min = low, max = high;
    if (farSide)
        min[across] = high[across] - thickness;
    else
        max[across] = low[across] + thickness;
    rect.SetOffsets(min, max);
    return std::move(*this);
}

Widget Widget::Fill(const Insets& margin) &&
{
    auto& rect = Part<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    // The upper offsets are negative because they count from the parent's top right corner, and a
    // margin goes inwards.
    rect.SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
    return std::move(*this);
}

Widget Widget::Shift(float x, float y) &&
{
    auto& rect = Part<RectTransform>();
    // Adds to the present shift, so repeated calls add up.
    rect.SetShift(rect.Shift() + Vec2(x, y));
    return std::move(*this);
}

Widget Widget::Pivot(Anchor point) &&
{
    auto& rect = Part<RectTransform>();
    // The offsets are read before the pivot changes and put back afterwards, which holds a
    // floating rectangle in place. One in the flow gets only the new pivot.
    const Vec2 min = rect.OffsetMin();
    const Vec2 max = rect.OffsetMax();
    rect.SetPivot(PointOf(point));
    if (rect.Floats())
        rect.SetOffsets(min, max);
    return std::move(*this);
}

Widget Widget::Scaled(float scale) &&
{
    (*this)->SetLocalScale(scale);
    return std::move(*this);
}

Widget Widget::Rotated(float degrees) &&
{
    (*this)->SetLocalRotation(Euler({0, 0, degrees}));
    return std::move(*this);
}

Widget Widget::Padding(const Insets& padding) &&
{
    // This, Gap, AlignItems and Justify need a LayoutGroup on the object already.
    Part<LayoutGroup>().SetPadding(padding);
    return std::move(*this);
}

Widget Widget::Gap(float spacing) &&
{
    Part<LayoutGroup>().SetSpacing(spacing);
    return std::move(*this);
}

Widget Widget::AlignItems(Align across) &&
{
    Part<LayoutGroup>().SetAlign(across);
    return std::move(*this);
}

Widget Widget::Justify(Align along) &&
{
    Part<LayoutGroup>().SetJustify(along);
    return std::move(*this);
}

Widget Widget::Background(std::string_view sprite, Color tint, float borderScale) &&
{
    // Uses the object's Image if it has one, so a second call restyles it. An empty sprite leaves
    // the present sprite alone.
    auto& image = Ensure<Image>(**this);
    if (!sprite.empty())
        image.SetSprite(sprite);
    image.color = tint;
    image.borderScale = borderScale;
    image.raycastTarget = true;
    return std::move(*this);
}

Widget Widget::Clip() &&
{
    return std::move(*this).With<RectMask>();
}

Widget Widget::Tint(Color color) &&
{
    // Sets the whole colour, alpha included, so an earlier tint is lost.
    Part<Graphic>().color = color;
    return std::move(*this);
}

Widget Widget::Says(std::string_view text) &&
{
    // Says and Key undo each other: setting a text drops the key, and setting a key replaces the
    // text.
    Part<Text>().SetText(text);
    return std::move(*this);
}

Widget Widget::Key(std::string_view key) &&
{
    Part<Text>().SetKey(key);
    return std::move(*this);
}

Widget Widget::TextAlign(qb::TextAlign align, TextAnchor anchor) &&
{
    // The format is changed as a copy and handed back through SetFormat, which marks the layout
    // dirty if it differs.
    TextFormat format = Part<Text>().Format();
    format.align = align;
    format.anchor = anchor;
    Part<Text>().SetFormat(format);
    return std::move(*this);
}

Widget Widget::FontSize(float size) &&
{
    TextFormat format = Part<Text>().Format();
    // Keeps the smallest size in proportion and must run while the old size is still there: 40
    // with a minimum of 20, set to 60, gets a minimum of 30.
    format.minSize *= size / format.size;
    format.size = size;
    Part<Text>().SetFormat(format);
    return std::move(*this);
}

Widget Widget::Outline(Color color, float width, float shadowDrop) &&
{
    // The fourth field, enabled, falls back to true, so this also turns on an outline that was
    // off.
    Part<Text>().outline = {color, width, shadowDrop};
    return std::move(*this);
}

Widget Widget::Group(float alpha) &&
{
    // Group and Untouchable share one CanvasGroup and set different fields of it, so they combine
    // in either order.
    Ensure<CanvasGroup>(**this).alpha = alpha;
    return std::move(*this);
}

Widget Widget::Untouchable() &&
{
    Ensure<CanvasGroup>(**this).blocksRaycasts = false;
    return std::move(*this);
}

Widget Widget::Named(std::string name) &&
{
    (*this)->name = std::move(name);
    return std::move(*this);
}

Widget Widget::Hidden() &&
{
    (*this)->SetActive(false);
    return std::move(*this);
}

} // namespace qb::ui
