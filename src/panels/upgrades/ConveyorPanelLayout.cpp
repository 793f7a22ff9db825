#include "panels/upgrades/ConveyorPanel.h"
#include "panels/upgrades/UpgradeRows.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

// The sheet is a low one, so the middle of what it leaves in view is lower too.
constexpr float focusAboveMiddle = 330;

Widget OutletRow()
{
    // The notice of the level that the next outlet needs takes the description's place.
    Widget tip = Row("Tip", Icon("", "lock", 52), Left(Note("Text")).Tint(DeepOf(Tone::Red)).Flex()).Gap(10);
    return CardRow("OutStock", LevelWell("conveyor"),
                   Column(Left(Heading("Title", "ui_upgrade_outlet_title")),
                          Left(Note("Desc", "ui_upgrade_outlet_desc")), std::move(tip))
                       .Flex(),
                   UpgradeControl("Upgrade", "ui_upgrade_button"));
}

Widget Layout()
{
    return SheetFrame({.title = "ui_conveyor_title", .icon = "sorter"},
                      Row(StatTile("Efficiency", "parcel", "ui_conveyor_efficiency"),
                          StatTile("Speed", "clock", "ui_conveyor_unloading_time"))
                          .Gap(16),
                      Column(UpgradeRow("Conveyor", "sorter", Tone::Blue, "ui_upgrade_conveyor_title",
                                        "ui_upgrade_conveyor_desc"),
                             OutletRow())
                          .Gap(20))
        .Children(Widget("FocusPos").Size(1).On(Anchor::Center, 0, focusAboveMiddle));
}

const PanelTemplate<ConveyorPanel> registration(PanelType::ConveyorPanel, Layout, {.IsFocusMask = true});

} // namespace
} // namespace qb
