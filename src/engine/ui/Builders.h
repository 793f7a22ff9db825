#pragma once

#include "engine/ui/Widget.h"

// A window's layout is one nested declaration:
//
//     Column("Card",
//            Row(Picture("Icon", iconPath).Size(120),
//                Column(Label("Title", 44).Key("card_title"), Paragraph("Desc", 32)).Flex(),
//                Stack("BuyBtn", Label("Text", 40)).Size(260, 110).Background(buttonPath).Clickable())
//                .Gap(24))
//         .Padding(32).Width(960).At(Anchor::Center)
//
// A container takes a name as its first argument, or has none and is then no part of a path: behaviour finds the
// price above with Get<Text>("BuyBtn/Text"). Its other arguments are widgets, nodes, or vectors of either.
namespace qb::ui {
namespace detail {

template <class First, class... Rest>
Widget Compose(Widget container, First first, Rest... rest)
{
    if constexpr (std::is_constructible_v<std::string, First>)
        return std::move(container).Named(std::string(first)).Children(std::move(rest)...);
    else
        return std::move(container).Children(std::move(first), std::move(rest)...);
}

inline Widget Compose(Widget container)
{
    return container;
}

} // namespace detail

// From left to right, centred in height.
template <class... Parts>
Widget Row(Parts... parts)
{
    return detail::Compose(Widget().With<RowLayout>(), std::move(parts)...);
}

// From top to bottom, each as wide as the column unless it has a width.
template <class... Parts>
Widget Column(Parts... parts)
{
    return detail::Compose(Widget().With<ColumnLayout>(), std::move(parts)...);
}

// On top of each other, the last uppermost. Each fills the stack, or with a size of its own is centred in it.
template <class... Parts>
Widget Stack(Parts... parts)
{
    return detail::Compose(Widget().With<StackLayout>(), std::move(parts)...);
}

// Cells with no width share the grid's, and cells with no height are as high as the highest child.
struct Cells {
    int columns = 1;
    float width = 0;
    float height = 0;
};

template <class... Parts>
Widget Grid(Cells cells, Parts... parts)
{
    return detail::Compose(Widget().With<GridLayout>(cells.columns, Vec2(cells.width, cells.height)),
                           std::move(parts)...);
}

// `make(index)` for each index from 0, to hand to a container.
template <class Make>
std::vector<Widget> Repeat(int count, Make make)
{
    std::vector<Widget> widgets;
    for (int index = 0; index < count; ++index)
        widgets.push_back(make(index));
    return widgets;
}

// Empty room in a row or column: all that is left, or so much.
Widget Spacer();
Widget Spacer(float length);

// A sprite that keeps its shape. With no path it is empty until it is given one.
Widget Picture(std::string name, std::string_view sprite = {});
// A sprite that is stretched or nine-sliced over its rectangle; with no path, a plain colour.
Widget Plate(std::string name, std::string_view sprite, Color tint = {}, float borderScale = 1);

// One line of text, which shrinks to fit. One that changes often is cheapest with a width, or with Flex.
Widget Label(std::string name, float fontSize, Color color = {});
// A text that wraps and grows downwards; given a height, it shrinks to fit that.
Widget Paragraph(std::string name, float fontSize, Color color = {});

// A Slider, at 0, that fills the Plate `fill`. Give it a Background, a Padding and a Height.
Widget Bar(std::string name, Widget fill);
// A Toggle that shows `mark` while it is on.
Widget CheckBox(std::string name, Widget mark);
// An InputField that types into the Label `text`, and shows `placeholder` while it is empty.
Widget TextInput(std::string name, Widget text, Widget placeholder);

// A clipped ScrollView over a column, or over a row. It has no size of its own: give it one, or Flex.
Widget Scroll(std::string name, Widget content);
Widget ScrollSideways(std::string name, Widget content);
// A ScrollView with a RecyclingList, whose rows are the templates below a resource path.
Widget List(std::string name, std::string templateFolder, float spacing = 0, const Insets& padding = {});

// A Canvas over the whole window, which holds its children as a stack does.
Widget ScreenCanvas(std::string name, int sortOrder = 0);
// A Canvas whose children stand in the 3D scene.
Widget WorldCanvas(std::string name, float unitsPerWorldUnit = 24);

} // namespace qb::ui
