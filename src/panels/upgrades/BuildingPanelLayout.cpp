/*
 * Builds the sheet of the building panel and the prefab of one row. BuildingPanel and
 * BuildingPanelItem find the parts by name, so a name changed here must change there too.
 */
#include "panels/upgrades/BuildingPanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

Node Item()
{
    // Both notes share one box, and SetData shows one of them at a time.
    Widget tip =
        Column("Tip", Note("TipText", "ui_bild_machine_waiting"), Note("NeedPrestigeText").Tint(DeepOf(Tone::Orange)));
    return CardRow(LevelWell({}).Children(Icon("LockIcon", "lock", 64).On(Anchor::TopRight, -18, -20)),
                   Column(Left(Heading("Title")), Left(Note("Desc"))).Flex(), Icon("CompleteIcon", "done", 88),
                   BuyControl("Build", "ui_building_build"),
                   Rounded(std::move(tip), palette::paper).Padding(16, 8).Justify(Align::Center).Size(300, 132))
        .With<BuildingPanelItem>();
}

Widget Layout()
{
    return SheetFrame({.title = "ui_building_title", .icon = "build", .height = 1120},
                      Caption("Hint", "ui_building_hint"), Scroll("List", Column("ListContent").Gap(16)).Flex());
}

// RowOf loads the row by this same path.
const PrefabRegistration item("Quellbrook/Prefabs/UI/BuildingItem", Item);
const PanelTemplate<BuildingPanel> registration(PanelType::BuildingPanel, Layout);

} // namespace
} // namespace qb
