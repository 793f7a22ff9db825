/*
 * Builds one row for each entry of providers, offered or not; SettingLoginPanel::Init hides those
 * that are not. Rows take their names from that table, so the panel finds them by the same
 * provider.row.
 */
#include "panels/settings/SettingLoginPanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

Widget ProviderRow(int index)
{
    return face::Blank(SettingLoginPanel::providers.at(static_cast<std::size_t>(index)).row, Tone::Blue)
        .Height(150)
        .Children(Icon("Icon", "account", 80), LabelOn(Tone::Blue, "Text", 46))
        .With<SimpleButton>();
}

Widget Layout()
{
    constexpr int rows = SettingLoginPanel::providers.size();
    return DialogFrame(
        {.title = "ui_settings_account", .icon = "account"},
        CardRow(IconWell("Status", "cloud"), Left(Note("Hint")).Flex()),
        Scroll("Scroll", Column(Repeat(rows, ProviderRow)).Gap(metrics::gap).Padding(12, 22)).Height(370));
}

const PanelTemplate<SettingLoginPanel> registration(PanelType::SettingLoginPanel, Layout);

} // namespace
} // namespace qb
