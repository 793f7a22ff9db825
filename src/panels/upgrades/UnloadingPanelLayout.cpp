/*
 * Lays out the sheet with two figures above three upgrade rows and registers it for its panel
 * type. UnloadingPanel.cpp reaches the tiles and rows by the names given here.
 */
#include "panels/upgrades/UnloadingPanel.h"
#include "panels/upgrades/UpgradeRows.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

Widget Layout()
{
    // Cargo gets no description here, because UpdateStatus writes one that contains the current
    // load.
    return SheetFrame({.title = "ui_unloading_title", .icon = "van"},
                      Row(StatTile("Efficiency", "parcel", "ui_unloading_efficiency"),
                          StatTile("VanCount", "van", "ui_unloading_vans"))
                          .Gap(16),
                      Column(UpgradeRow("InStock", "pin", Tone::Blue, "ui_upgrade_dock_title", "ui_upgrade_dock_desc"),
                             UpgradeRow("Cargo", "pallet", Tone::Blue, "ui_upgrade_van_title"),
                             UpgradeRow("Count", "van", Tone::Blue, "ui_upgrade_fleet_title", "ui_upgrade_fleet_desc"))
                          .Gap(20));
}

const PanelTemplate<UnloadingPanel> registration(PanelType::UnloadingPanel, Layout, {.IsFocusMask = true});

} // namespace
} // namespace qb
