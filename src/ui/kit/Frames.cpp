/*
 * Assembles the windows that panels stand in. Window stacks the title bar and the caller's body in
 * a column over a shadow and the paper, and Root wraps the result in a widget that fills its
 * parent. Dialog, Sheet and Page differ in width, placement, skirt and whether the body stretches.
 * Root and window are nameless, so that paths begin at Title.
 */
#include "ui/kit/Frames.h"

#include "ui/kit/Buttons.h"

namespace qb::kit {
namespace {

constexpr float dialogWidth = 940;
constexpr float sheetWidth = 1044;
constexpr float titleHeight = 144;
constexpr float cornerScale = 1.6f;
constexpr float currencyBarHeight = 180;
// A sheet's paper goes on below the screen, so that no gap opens when it springs up.
constexpr float sheetSkirt = 300;

Widget TitleBar(const Frame& frame)
{
    // The wide padding is on both sides, though the close button stands on the right, so that the
    // title stays centred.
    Widget bar = Row("Title")
                     .Justify(Align::Center)
                     .Gap(18)
                     .Padding(frame.closeButton ? 136 : metrics::margin, 0)
                     .Height(titleHeight)
                     .Background(ShapePath("round_top"), ColorOf(frame.tone), cornerScale)
                     .Children(Plate("", {}, DeepOf(frame.tone).WithAlpha(0.3f)).Height(8).Dock(Edge::Bottom));
    // Added only when given, since an empty icon would still take its 88 and a gap. It goes in
    // before the text to stand on its left.
    if (!frame.icon.empty())
        bar.Add(Icon("Icon", frame.icon, 88));
    bar.Add(LabelOn(frame.tone, "Text", 58, frame.title));
    if (frame.closeButton)
        bar.Add(CloseButton().On(Anchor::Right, -76, 2));
    return bar;
}

Widget Window(const Frame& frame, Widget body, float width, float skirt, bool fillsHeight)
{
    const std::string round = ShapePath("round");
    // Shadow and paper come first, to lie beneath the rest. Both begin 72 down, behind the title
    // bar, so that they don't show at its round upper corners. The shadow reaches 16 below the
    // paper.
    Widget window = Column(
        Plate("", round, palette::ink.WithAlpha(0.3f), cornerScale).Fill({0, titleHeight / 2, 0, -16 - skirt}),
        Widget().Background(round, palette::paper, cornerScale).Fill({0, titleHeight / 2, 0, -skirt}), TitleBar(frame),
        std::move(body).Padding({metrics::margin, 32, metrics::margin, 44}).Flex(fillsHeight || frame.height > 0));
    if (frame.height > 0)
        return std::move(window).Size(width, frame.height);
    return std::move(window).Width(width);
}

Widget Root(Widget window)
{
    return Widget().Fill().Children(std::move(window));
}

} // namespace

Widget detail::Dialog(const Frame& frame, Widget body)
{
    return Root(Window(frame, std::move(body).Gap(32), dialogWidth, 0, false).At(Anchor::Center));
}

Widget detail::Sheet(const Frame& frame, Widget body)
{
    return Root(Window(frame, std::move(body).Gap(metrics::gap), sheetWidth, sheetSkirt, false).At(Anchor::Bottom));
}

Widget detail::Page(const Frame& frame, Widget body)
{
    // The body must stretch even with a frame height of 0, because the height comes from the
    // Stack, which starts 180 below the top.
    Widget window = Window(frame, std::move(body).Gap(metrics::gap), sheetWidth, sheetSkirt, true);
    return Root(Stack(std::move(window)).Fill({0, currencyBarHeight, 0, 0}));
}

} // namespace qb::kit
