#pragma once

#include "engine/ui/UiComponent.h"

namespace qb {

// Distances inward from the edges of a rectangle.
struct Insets {
    Insets(float all = 0) : Insets(all, all) {}
    Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    Insets(float left, float top, float right, float bottom) : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }

    float left, top, right, bottom;
};

// Where things stand on one axis. Start is the left, or the top.
enum class Align { Start, Center, End, Stretch };

// Gives a slot to each child that is in the flow: one that is shown and has no anchors of its own. The slots are
// worked out again only after something that they depend on has changed.
class LayoutGroup : public UiComponent {
public:
    const Insets& Padding() const { return padding; }
    void SetPadding(const Insets& value);
    void SetSpacing(float value);
    // Where the children stand across the flow. Stretch widens those that follow their content, and centres the rest.
    void SetAlign(Align value);
    // Where they stand along the flow when none is flexible. Stretch spreads them to both ends.
    void SetJustify(Align value);

    // Whether the children follow one another, rather than lie on top of each other.
    virtual bool IsSequence() const { return true; }

    float ContentWidth() final;
    float ContentHeight(float width) final;
    void Arrange(const Rect& rect);

protected:
    using Items = std::span<RectTransform* const>;

    // A stretch of one axis, measured from the left or from the top.
    struct Span {
        float start = 0;
        float length = 0;
    };

    explicit LayoutGroup(Align align) : align(align) {}

    // These work inside the padding.
    virtual float InnerWidth(Items items) const = 0;
    virtual float InnerHeight(Items items, float width) const = 0;
    virtual void PlaceAll(Items items, const Rect& area) const = 0;

    static void Place(RectTransform& item, const Rect& area, Span x, Span y);
    static float StartOf(Align where, float spare);
    static float Widest(Items items);
    Span AlignedX(RectTransform& item, float room) const;
    Span AlignedY(RectTransform& item, float width, float room) const;
    float Gaps(std::size_t count) const { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }

    float spacing = 0;
    Align align;
    Align justify = Align::Start;

private:
    // Good until the next call.
    Items CollectItems() const;

    Insets padding;
    // Kept for its capacity.
    mutable std::vector<RectTransform*> collected;
};

// Children on top of each other, as large as the largest.
class StackLayout final : public Copyable<StackLayout, LayoutGroup> {
public:
    StackLayout() : Copyable(Align::Stretch) {}

    bool IsSequence() const override { return false; }

private:
    float InnerWidth(Items items) const override { return Widest(items); }
    float InnerHeight(Items items, float width) const override;
    void PlaceAll(Items items, const Rect& area) const override;
};

// What rows and columns share: the sharing out of one axis.
class LineLayout : public LayoutGroup {
protected:
    using LayoutGroup::LayoutGroup;

    // Takes the lengths of the inflexible items, gives the rest of the room to the flexible ones, and lines all up.
    void LineUp(Items items, std::span<Span> spans, float room) const;
};

// Children from left to right. When they are too wide for it, those that follow their content are narrowed.
class RowLayout final : public Copyable<RowLayout, LineLayout> {
public:
    RowLayout() : Copyable(Align::Center) {}

private:
    float InnerWidth(Items items) const override;
    float InnerHeight(Items items, float width) const override;
    void PlaceAll(Items items, const Rect& area) const override;
    void ShareWidth(Items items, float room, std::span<Span> spans) const;
};

// Children from top to bottom.
class ColumnLayout final : public Copyable<ColumnLayout, LineLayout> {
public:
    ColumnLayout() : Copyable(Align::Stretch) {}

private:
    float InnerWidth(Items items) const override { return Widest(items); }
    float InnerHeight(Items items, float width) const override;
    void PlaceAll(Items items, const Rect& area) const override;
};

// Children in equal cells, row by row from the top left. Cells of no width share the grid's, and cells of no height
// are as high as the highest child. Its justification places a row that is not full.
class GridLayout final : public Copyable<GridLayout, LayoutGroup> {
public:
    explicit GridLayout(int columns, Vec2 cell = {0, 0});

private:
    float InnerWidth(Items items) const override;
    float InnerHeight(Items items, float width) const override;
    void PlaceAll(Items items, const Rect& area) const override;
    Vec2 CellSize(Items items, float width) const;

    std::size_t columns;
    Vec2 cell;
};

} // namespace qb
