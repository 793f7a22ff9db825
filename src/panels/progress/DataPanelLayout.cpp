/*
 * Builds the statistics page and the row that DataPanel adds for a line, and registers both. On
 * top stand the three stages of a parcel's way with arrows between them, then two more graded
 * figures, then a scrolling list that starts empty. DataPanel and DataItem find their widgets by
 * the names given here, so these have to match on both sides.
 */
#include "panels/progress/DataPanel.h"
#include "ui/popup/PanelTemplate.h"
#include "ui/skins/SceneSkins.h"

namespace qb {
namespace {

using namespace kit;

// Takes the colour of its grade, with the grade's face on its corner.
Widget Graded(Widget card)
{
    // The blue background is just a start: ShowFigure replaces it and gives Emoji its picture, for
    // which none is set here.
    return std::move(card)
        .Children(Capsule(Stack(Icon("Emoji", {}, 72)), palette::white).Size(78).On(Anchor::TopRight, -28, -26))
        .Background("Quellbrook/Images/Data/bg_3267ff")
        .Flex();
}

Widget OnWhite(std::string_view icon, float size)
{
    // The icon takes 74 percent of the disc, so a size of 128 holds an icon of about 95.
    return Capsule(Stack(Icon("", icon, size * 0.74f)), palette::white).Size(size);
}

Widget Stage(std::string name, std::string_view icon, const Words& caption)
{
    // Has the same Value and Emoji names as Figure, which lets ShowFigure treat both kinds of card
    // alike.
    return Graded(Column(std::move(name), OnWhite(icon, 128), Outlined("Caption", 34, caption), Outlined("Value", 46))
                      .Gap(4)
                      .Padding(16, 22));
}

Widget Figure(std::string name, std::string_view icon, const Words& caption)
{
    return Graded(Row(std::move(name), OnWhite(icon, 100),
                      Column(Left(Outlined("Caption", 32, caption)), Left(Outlined("Value", 46))).Flex())
                      .Gap(18)
                      .Padding({22, 20, 64, 20}));
}

Widget Arrow()
{
    return Icon("", ShapePath("next"), 36).Tint(palette::slate);
}

Widget Entry(std::string name, std::string_view icon, const Words& caption)
{
    // The number goes into Text and its meaning into Caption. DataItem writes to the first by a
    // path such as Income/Text.
    return Row(std::move(name), Icon("Icon", icon, 56),
               Column(Left(Line("Text")), Left(Caption("Caption", caption)).FontSize(metrics::smallestText))
                   .Gap(-8)
                   .Flex())
        .Gap(12);
}

Node Item()
{
    // Hidden at first, since few rows get a mark. ShowTip makes it visible and sets the background
    // and words for best or worst.
    Widget tip = Row("Tip", Label("Text", 30))
                     .Padding(22, 0)
                     .Height(48)
                     .Background("Quellbrook/Images/Common/bg_tip_00be5d", {}, 0.75f)
                     .Hidden();
    // What a parcel earns is paid in the scene's own coin.
    Widget value = Entry("Value", "gold", "stats_value");
    // The entry is built ahead of the grid because the component has to be added to its icon
    // before it is moved in.
    value->At("Icon").AddComponent<GoldIcon>();
    return CardRow(LevelWell({}),
                   Column(Row(Left(Heading("Name")).Flex(), std::move(tip)),
                          Grid({.columns = 2}, Entry("Income", "profit", "stats_income"), std::move(value),
                               Entry("Efficiency", "speed", "stats_packed"), Entry("Count", "parcel", "stats_waiting"))
                              .Gap(6))
                       .Gap(4)
                       .Flex())
        .With<DataItem>();
}

Widget Layout()
{
    return PageFrame(
        {.title = "stats_title", .icon = "stats"},
        Row(Stage("Vans", "van", "stats_vans"), Arrow(), Stage("Conveyor", "conveyor", "stats_conveyor"), Arrow(),
            Stage("Lines", "worker", "stats_lines"))
            .Gap(4),
        Row(Figure("Time", "clock", "stats_unloading_time"), Figure("Count", "pallet", "stats_parcels_waiting"))
            .Gap(metrics::gap),
        Note("Hint", "stats_hint"), SectionTitle("Section", "stats_your_lines"),
        Scroll("List", Column("ListContent").Gap(16)).Flex());
}

// ShowLines loads the row by this same path and then asks it for the DataItem that Item attaches.
const PrefabRegistration item("Quellbrook/Prefabs/UI/DataItem", Item);
const PanelTemplate<DataPanel> registration(PanelType::DataPanel, Layout);

} // namespace
} // namespace qb
