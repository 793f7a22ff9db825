/*
 * Measures and places the children of stacks, rows, columns and grids. The base class collects the
 * items and handles the padding, then leaves the inner area to InnerWidth, InnerHeight and
 * PlaceAll of the layout at hand. Widths are settled before heights, because an item's height may
 * depend on its width. Measuring and placing share the same helpers so that they agree, and the
 * result is written to an item's slot.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <array>

namespace qb {
namespace {

// Values for each item of a line, on the stack for as many as a line usually holds.
template <class T>
class Each {
public:
    explicit Each(std::size_t count) : count(count)
    {
        // Up to 16 values stay in `few`. For 17, `more` holds them all, and its being non-empty
        // tells All which storage to use.
        if (count > few.size())
            more.resize(count);
    }

    // The span points into this object, so the object must be a named local that outlives it.
    std::span<T> All() { return more.empty() ? std::span(few).first(count) : std::span(more); }

private:
    std::array<T, 16> few{};
    std::size_t count;
    std::vector<T> more;
};

} // namespace

void LayoutGroup::SetPadding(const Insets& value)
{
    padding = value;
    MarkLayoutDirty();
}

void LayoutGroup::SetSpacing(float value)
{
    spacing = value;
    MarkLayoutDirty();
}

void LayoutGroup::SetAlign(Align value)
{
    align = value;
    MarkLayoutDirty();
}

void LayoutGroup::SetJustify(Align value)
{
    justify = value;
    MarkLayoutDirty();
}

float LayoutGroup::ContentWidth()
{
    return InnerWidth(CollectItems()) + padding.Total().x;
}

float LayoutGroup::ContentHeight(float width)
{
    // Padding comes off the width before measuring and goes back on the height after. A width
    // smaller than the padding counts as zero.
    return InnerHeight(CollectItems(), std::max(width - padding.Total().x, 0.f)) + padding.Total().y;
}

void LayoutGroup::Arrange(const Rect& rect)
{
    const Vec2 inner = max(rect.Size() - padding.Total(), Vec2(0));
    PlaceAll(CollectItems(), {rect.x + padding.left, rect.y + padding.bottom, inner.x, inner.y});
}

// In a stack a hidden child has its slot too, so that it can be moved from there before it is shown. The room kept
// is for every child, so that a child that is shown later finds it there.
LayoutGroup::Items LayoutGroup::CollectItems() const
{
    // Clearing keeps the vector's storage, so repeated layouts need not allocate again.
    collected.clear();
    collected.reserve(GetObject().Children().size());
    for (const GameObject* child : GetObject().Children())
        if (auto* rect = child->GetComponent<RectTransform>();
            rect && (IsSequence() ? rect->IsInFlow() : !rect->floats))
            collected.push_back(rect);
    return collected;
}

void LayoutGroup::Place(RectTransform& item, const Rect& area, Span x, Span y)
{
    // Spans count down from the top, but rectangles start at the lower left: in an area from 0 to
    // 100, start 10 and length 30 give y = 60.
    item.slot = {area.x + x.start, area.Max().y - y.start - y.length, x.length, y.length};
}

float LayoutGroup::StartOf(Align where, float spare)
{
    // Anything but Start and End is centred, Stretch included. With negative spare, a centred item
    // sticks out equally on both sides.
    return where == Align::Start ? 0 : where == Align::End ? spare : spare / 2;
}

float LayoutGroup::Widest(Items items)
{
    float widest = 0;
    for (RectTransform* item : items)
        if (item->IsInFlow())
            widest = std::max(widest, item->PreferredWidth());
    return widest;
}

LayoutGroup::Span LayoutGroup::AlignedX(RectTransform& item, float room) const
{
    // Only an item whose width follows its content yields to the room. One with a width of its own
    // keeps it: 120 centred in 100 starts at -10.
    if (item.FollowsContent(0) && align == Align::Stretch)
        return {0, room};
    const float width = item.FollowsContent(0) ? std::min(item.PreferredWidth(), room) : item.PreferredWidth();
    return {StartOf(align, room - width), width};
}

LayoutGroup::Span LayoutGroup::AlignedY(RectTransform& item, float width, float room) const
{
    if (item.FollowsContent(1) && align == Align::Stretch)
        return {0, room};
    // The wanted height is asked for at the final width, so callers must have the x span first.
    const float wanted = item.PreferredHeight(width);
    const float height = item.FollowsContent(1) ? std::min(wanted, room) : wanted;
    return {StartOf(align, room - height), height};
}

float StackLayout::InnerHeight(Items items, float width) const
{
    float highest = 0;
    for (RectTransform* item : items)
        if (item->IsInFlow())
            highest = std::max(highest, item->PreferredHeight(AlignedX(*item, width).length));
    return highest;
}

void StackLayout::PlaceAll(Items items, const Rect& area) const
{
    for (RectTransform* item : items) {
        const Span x = AlignedX(*item, area.width);
        Place(*item, area, x, AlignedY(*item, x.length, area.height));
    }
}

void LineLayout::LineUp(Items items, std::span<Span> spans, float room) const
{
    // Callers fill in the lengths of items without flex and leave the others at zero. This sets
    // all the starts and the flexible lengths.
    float spare = room - Gaps(items.size());
    float weights = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        spare -= spans[index].length;
        weights += items[index]->Flex();
    }
    // An overfull line has no spare, so it begins at the start and runs over at the far end.
    spare = std::max(spare, 0.f);

    // Three items of 20 in a room of 100 without spacing leave 40, so the two gaps grow by 20
    // each. The size test avoids dividing by zero; a single item is centred instead.
    const bool spreads = weights == 0 && justify == Align::Stretch && items.size() > 1;
    const float gap = spacing + (spreads ? spare / static_cast<float>(items.size() - 1) : 0);
    // Flexible items use up all the spare and spreading puts it in the gaps, so in both cases
    // nothing is left to shift the line by.
    float position = weights > 0 || spreads ? 0 : StartOf(justify, spare);
    for (std::size_t index = 0; index < items.size(); ++index) {
        // Spare of 90 between flex 1 and flex 2 becomes 30 and 60.
        if (items[index]->Flex() > 0)
            spans[index].length = spare * items[index]->Flex() / weights;
        spans[index].start = position;
        position += spans[index].length + gap;
    }
}

float RowLayout::InnerWidth(Items items) const
{
    float fixed = Gaps(items.size());
    float weights = 0;
    float widestShare = 0;
    for (RectTransform* item : items) {
        // Flexible items share by weight, so one unit of weight must suit the neediest: 30 at flex
        // 1 and 100 at flex 2 need 50 a unit, 150 together.
        weights += item->Flex();
        if (item->Flex() > 0)
            widestShare = std::max(widestShare, item->PreferredWidth() / item->Flex());
        else
            fixed += item->PreferredWidth();
    }
    return fixed + widestShare * weights;
}

float RowLayout::InnerHeight(Items items, float width) const
{
    Each<Span> line(items.size());
    const std::span<Span> spans = line.All();
    // The same sharing as in PlaceAll, so heights are measured at the widths the items will really
    // get.
    ShareWidth(items, width, spans);
    float highest = 0;
    for (std::size_t index = 0; index < items.size(); ++index)
        highest = std::max(highest, items[index]->PreferredHeight(spans[index].length));
    return highest;
}

void RowLayout::PlaceAll(Items items, const Rect& area) const
{
    Each<Span> line(items.size());
    const std::span<Span> spans = line.All();
    ShareWidth(items, area.width, spans);
    for (std::size_t index = 0; index < items.size(); ++index)
        Place(*items[index], area, spans[index], AlignedY(*items[index], spans[index].length, area.height));
}

void RowLayout::ShareWidth(Items items, float room, std::span<Span> spans) const
{
    float rigid = Gaps(items.size());
    float yielding = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        // Flexible items count as zero here, since LineUp gives them their share of what is left.
        spans[index].length = items[index]->Flex() > 0 ? 0 : items[index]->PreferredWidth();
        (items[index]->FollowsContent(0) ? yielding : rigid) += spans[index].length;
    }
    // Only widths that follow content shrink, all by one factor: with a room of 100 and 40 rigid,
    // 60 and 30 become 40 and 20. If the rigid part alone fills the room, they shrink to zero.
    if (yielding > 0 && rigid + yielding > room)
        for (std::size_t index = 0; index < items.size(); ++index)
            if (items[index]->FollowsContent(0))
                spans[index].length *= std::max(room - rigid, 0.f) / yielding;
    // Runs after the shrinking, so that the spare it works out is based on the final widths.
    LineUp(items, spans, room);
}

float ColumnLayout::InnerHeight(Items items, float width) const
{
    float height = Gaps(items.size());
    // Flexible items count at their preferred height here, although PlaceAll gives them a share of
    // the spare height.
    for (RectTransform* item : items)
        height += item->PreferredHeight(AlignedX(*item, width).length);
    return height;
}

void ColumnLayout::PlaceAll(Items items, const Rect& area) const
{
    Each<Span> line(items.size());
    const std::span<Span> spans = line.All();
    // Flexible items are skipped and keep the zero length they were created with, as LineUp
    // expects.
    for (std::size_t index = 0; index < items.size(); ++index)
        if (RectTransform& item = *items[index]; item.Flex() == 0)
            spans[index].length = item.PreferredHeight(AlignedX(item, area.width).length);
    LineUp(items, spans, area.height);
    for (std::size_t index = 0; index < items.size(); ++index)
        Place(*items[index], area, AlignedX(*items[index], area.width), spans[index]);
}

// At least one column, because the count is a divisor below.
GridLayout::GridLayout(int columns, Vec2 cell) : Copyable(Align::Stretch), columns(std::max(columns, 1)), cell(cell) {}

float GridLayout::InnerWidth(Items items) const
{
    // A cell width of zero or less means none is set, so the widest item decides.
    return (cell.x > 0 ? cell.x : Widest(items)) * static_cast<float>(columns) + Gaps(columns);
}

float GridLayout::InnerHeight(Items items, float width) const
{
    // Rounds up: 7 items in 3 columns make 9 / 3 = 3 rows, and no items make none.
    const std::size_t rows = (items.size() + columns - 1) / columns;
    return CellSize(items, width).y * static_cast<float>(rows) + Gaps(rows);
}

void GridLayout::PlaceAll(Items items, const Rect& area) const
{
    const Vec2 size = CellSize(items, area.width);
    const auto widthOf = [&](std::size_t cells) { return size.x * static_cast<float>(cells) + Gaps(cells); };
    for (std::size_t index = 0; index < items.size(); ++index) {
        // The last row may be short: of 7 items in 3 columns, index 6 begins its row and is alone
        // in it.
        const std::size_t inRow = std::min(columns, items.size() - index / columns * columns);
        // The first term centres the whole grid, which matters when cells of a set width do not
        // fill the area. The second moves a short row within the grid by `justify`.
        const float indent = (area.width - widthOf(columns)) / 2 + StartOf(justify, widthOf(columns) - widthOf(inRow));
        // Row 0 ends up at the top, as Place counts y downwards.
        const Vec2 corner = Vec2(index % columns, index / columns) * (size + spacing);
        const Span x = AlignedX(*items[index], size.x);
        const Span y = AlignedY(*items[index], x.length, size.y);
        Place(*items[index], area, {indent + corner.x + x.start, x.length}, {corner.y + y.start, y.length});
    }
}

Vec2 GridLayout::CellSize(Items items, float width) const
{
    Vec2 size = cell;
    // The width has to be final before the heights below are measured with it. The tallest item
    // then sets the height for all cells.
    if (cell.x <= 0)
        size.x = std::max(width - Gaps(columns), 0.f) / static_cast<float>(columns);
    if (cell.y <= 0)
        for (RectTransform* item : items)
            size.y = std::max(size.y, item->PreferredHeight(AlignedX(*item, size.x).length));
    return size;
}

} // namespace qb
