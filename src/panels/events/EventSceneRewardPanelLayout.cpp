/*
 * Builds the widget tree of the event's reward window and registers it for its panel type when the
 * program starts. From top to bottom it holds a countdown on a banner, a description, two rows of
 * three tiles, one wide tile for the grand prize, and the button. Named parts such as "Rewards"
 * and "EventBtn" are what the panel and the item components can look up.
 */
#include "panels/events/EventSceneRewardPanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

Widget Prize(std::string_view icon, float size)
{
    // The "Finished" mark starts hidden, so a prize looks open until something shows it.
    return Stack(Icon("Icon", icon, size), Outlined("Count", 46).On(Anchor::BottomRight, -4, 22),
                 Icon("Finished", "done", 84).On(Anchor::TopLeft, 12, -28).Hidden())
        .Size(size);
}

Widget Tile()
{
    return Column(Row(Prize({}, 132)).Justify(Align::Center), CountingBar("Requirement", Tone::Green))
        .Gap(8)
        .Padding({12, 18, 12, 20})
        .Flex()
        .Background(palette::white)
        .With<EventSceneRewardItemNormalView>();
}

Widget GrandPrize()
{
    // The grand prize takes the same Prize and "Requirement" bar as a tile, and adds a name and a
    // description.
    return Row(Stack(Sunburst("", 230, palette::white).On(Anchor::Center), Prize("box_gold", 172)),
               Column(Left(Heading("Name")), Left(Line("Desc")), CountingBar("Requirement", Tone::Green)).Gap(6).Flex())
        .Gap(36)
        .Padding({32, 18, 28, 22})
        .Background(ShapePath("round"), PaleOf(Tone::Purple), 0.8f)
        .With<EventSceneRewardItemBigView>();
}

Widget Layout()
{
    constexpr float gap = 14;
    Widget countdown =
        Capsule(Row("Time", Icon("", "clock", 52), Outlined("Text", 36)), palette::glass).Gap(12).Padding(28, 8);
    return DialogFrame(
        {.tone = Tone::Purple},
        Widget("Banner")
            .Height(250)
            .Background(Color::White())
            .Children(std::move(countdown).At(Anchor::Bottom, 0, -16)),
        Note("Desc").Tint(palette::ink),
        Column("Rewards", Row(Tile(), Tile(), Tile()).Gap(gap), Row(Tile(), Tile(), Tile()).Gap(gap), GrandPrize())
            .Gap(gap)
            .Padding(18, 18)
            .Background(Color::White()),
        Row(TextButton<SimpleButton>("EventBtn", Tone::Green).Width(480)).Justify(Align::Center));
}

const PanelTemplate<EventSceneRewardPanel> registration(PanelType::EventSceneRewardPanel, Layout);

} // namespace
} // namespace qb
