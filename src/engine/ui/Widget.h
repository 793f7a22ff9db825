#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace qb::ui {

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class Edge { Top, Bottom, Left, Right };

// A Node that is a rectangle of the UI, with the modifiers that a layout is declared in. See Builders.h.
//
// A widget is as large as its content, except that a column widens its children and a stack is filled by its own.
// Size, Width and Height fix an axis, Flex shares out a row or column, and At, Dock and Fill leave the flow.
class [[nodiscard]] Widget : public Node {
public:
    explicit Widget(std::string name = {});

    // --- Size

    Widget Size(float width, float height) &&;
    Widget Size(float side) && { return std::move(*this).Size(side, side); }
    Widget Width(float width) &&;
    Widget Height(float height) &&;
    // Takes this share of the room that is left along its row or column.
    Widget Flex(float weight = 1) &&;

    // --- Place. Distances are to the right and upwards.

    // Floats with its own `anchor` point on its parent's: At(Anchor::TopRight, -20, -20) sits inside that corner.
    // It still scales and turns about its middle once Pivot(Anchor::Center) follows.
    Widget At(Anchor anchor, float x = 0, float y = 0) &&;
    // Floats with its middle on its parent's `anchor` point, as a badge on a corner does.
    Widget On(Anchor anchor, float x = 0, float y = 0) &&;
    // Floats along the whole of one edge of its parent.
    Widget Dock(Edge edge, const Insets& margin = {}) &&;
    // Floats over the whole of its parent.
    Widget Fill(const Insets& margin = {}) &&;
    // Moves it from its place without moving anything else.
    Widget Shift(float x, float y) &&;
    // The point that its position names, and that it scales and turns about. Its place stays if its size is fixed.
    Widget Pivot(Anchor point) &&;
    Widget Scaled(float scale) &&;
    // Anticlockwise.
    Widget Rotated(float degrees) &&;

    // --- For a row, column, grid or stack

    Widget Padding(const Insets& padding) &&;
    Widget Padding(float sides, float ends) && { return std::move(*this).Padding({sides, ends}); }
    Widget Gap(float spacing) &&;
    Widget AlignItems(Align across) &&;
    Widget Justify(Align along) &&;
    // A picture behind its children, which stops touches. With no path it is a plain colour.
    Widget Background(std::string_view sprite, Color tint = {}, float borderScale = 1) &&;
    Widget Background(Color color) && { return std::move(*this).Background({}, color); }
    // Cuts its children off at its edges.
    Widget Clip() &&;

    // --- For a picture or a text

    Widget Tint(Color color) &&;
    // The text, as it stands or by its key.
    Widget Says(std::string_view text) &&;
    Widget Key(std::string_view key) &&;
    Widget TextAlign(qb::TextAlign align, TextAnchor anchor = TextAnchor::Middle) &&;
    Widget FontSize(float size) &&;
    Widget Outline(Color color, float width, float shadowDrop = 0) &&;

    // --- Behaviour

    // Gives it a CanvasGroup.
    Widget Group(float alpha = 1) &&;
    // Touches pass through it and all on it, as through a toast.
    Widget Untouchable() &&;
    Widget Clickable() && { return std::move(*this).With<Button>(); }

    // --- Node's own, so that a chain stays a Widget

    Widget Named(std::string name) &&;
    Widget Hidden() &&;

    template <class T, class... Args>
    Widget With(Args&&... args) &&
    {
        (*this)->AddComponent<T>(std::forward<Args>(args)...);
        return std::move(*this);
    }

    // Each argument is a Widget, a Node, or a vector of either.
    template <class... Nodes>
    Widget Children(Nodes... nodes) &&
    {
        (AddEach(std::move(nodes)), ...);
        return std::move(*this);
    }

    // Calls `change` with the object.
    template <class Change>
    Widget Apply(Change&& change) &&
    {
        change(**this);
        return std::move(*this);
    }

    // Calls `change` with its component of a kind: Set<Image>([](Image& image) { image.additive = true; }).
    template <class T, class Change>
    Widget Set(Change&& change) &&
    {
        change(Part<T>());
        return std::move(*this);
    }

private:
    template <class T>
    T& Part() const
    {
        return (*this)->template Get<T>();
    }

    void AddEach(Node child) { Add(std::move(child)); }

    template <class Child>
    void AddEach(std::vector<Child> children)
    {
        for (Child& child : children)
            Add(std::move(child));
    }
};

} // namespace qb::ui
