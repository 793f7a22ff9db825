/*
 * Builds the sheet that CoffeeMachinePanel drives: a row of figures, three action cards and the
 * bean counter. The names given here are the ones the panel's code uses in paths such as
 * "Make/MakeButton", so a part has to be renamed in both places. Texts that depend on state are
 * left without words here and filled in by UpdateStatus.
 */
#include "panels/coffee/CoffeeMachinePanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

constexpr float buttonWidth = 290;
constexpr float buttonHeight = 128;

// The shared frame of the three cards. One button size keeps their text columns equally wide, and
// the tick sits 14 units inside the well's corner.
Widget Action(std::string name, Widget well, const Words& title, Widget details, Widget button)
{
    well.Add(Icon("ActiveImage", "done", 60).On(Anchor::BottomRight, -14, 14));
    return CardRow(std::move(name), std::move(well), Column(Left(Heading("Title", title)), std::move(details)).Flex(),
                   std::move(button).Size(buttonWidth, buttonHeight));
}

Widget Well(std::string_view icon, Tone tone)
{
    return IconWell("Icon", icon, tone, 140);
}

Widget Brewing()
{
    return Action("Make", Well("coffee", Tone::Orange), "coffee_make_title",
                  Column(Left(Note("Desc")), ProgressBar("MakeProgress")),
                  TextButton<SimpleButton>("MakeButton", Tone::Green)
                      .Children(Stack("HandPos").Size(0).On(Anchor::Center, 0, -30)));
}

Widget Playing()
{
    Widget words = Column(LabelOn(Tone::Blue, "Text", 46), LabelOn(Tone::Blue, "FreeGameNumText", 30)).Gap(-8);
    return Action("Game", Well("cards", Tone::Blue), "coffee_game_title", Left(Note("Desc", "coffee_game_desc")),
                  face::Blank("GameButton", Tone::Blue)
                      .Children(Row("GameButtonAdIcon", AdBadge("AdIcon", 60)), std::move(words))
                      .With<SimpleButton>());
}

Widget Buying()
{
    return Action("Buy", Well("crown", Tone::Purple), "endless_coffee_title", Left(Note("Desc", "coffee_buy_desc")),
                  TextButton<SimpleButton>("BuyButton", Tone::Purple));
}

Widget Figures()
{
    Widget buff = StatTile("Buff", "profit", "coffee_stat_income");
    // UpdateStatus shows either this moon or the tile's own icon. Standing first puts it ahead of
    // the value.
    buff.Add(Icon("IdleIcon", "moon", 80)).SetAsFirstSibling();
    return Row(std::move(buff), StatTile("TimeLeft", "clock", "coffee_stat_time"),
               StatTile("Machines", "machine", "coffee_stat_lines"))
        .Gap(16);
}

Widget BeanCounter()
{
    return Capsule(Amount("Beans", "beans", 56), palette::paper).Size(250, 92);
}

Widget Layout()
{
    constexpr float aboveTitle = 256;
    return SheetFrame({.title = "coffee_title", .tone = Tone::Orange, .icon = "coffee"}, Figures(), Brewing(),
                      Playing(), Buying(), BeanCounter().At(Anchor::TopRight, -12, aboveTitle))
        .Children(Icon("BeansIcon", "beans", 220).On(Anchor::Center).Hidden());
}

const PanelTemplate<CoffeeMachinePanel> registration(PanelType::CoffeeMachinePanel, Layout, {.IsFocusMask = true});

} // namespace
} // namespace qb
