/*
 * Lays out the two windows about notices and registers each for its panel type. One asks for
 * permission, with a pulsing bell among four moving trinkets; the other is a column of six
 * switches. SettingPushPanel finds its toggles by switch number, so the numbers here must agree
 * with those from NoticePushManager.
 */
#include "panels/notices/AskForRightPanel.h"
#include "panels/notices/SettingPushPanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

Widget Trinket(std::string_view icon, float x, float y, float degrees)
{
    // The tilt also serves as the vertical part of the Bob: 12 degrees give it (0, 12) and -8 give
    // it (0, -8), so the trinkets don't all move alike.
    return Icon("", icon, 124).On(Anchor::Center, x, y).Rotated(degrees).With<Bob>(Vec2(0, degrees));
}

Widget AskLayout()
{
    return DialogFrame({.title = "notice_ask_title"},
                       Showcase(Tone::Blue, Icon("", "bell", 280).With<Pulse>())
                           .Children(Trinket("gold_pile", -290, 60, 12), Trinket("coffee", -230, -90, -8),
                                     Trinket("box_gold", 290, 70, -12), Trinket("rocket", 235, -85, 8)),
                       Body("DescribeText"),
                       ButtonRow(TextButton<SimpleButton>("CancelButton", Tone::Slate, "notice_ask_no"),
                                 TextButton<SimpleButton>("ConfirmButton", Tone::Green, "notice_ask_yes")));
}

Widget SwitchRow(int switchId, std::string_view icon)
{
    // Switch 3 becomes the row "Switch3" with the text key "notice_switch_3", and its toggle is
    // reached as "Switch3/Toggle".
    return SettingRow(fmt::format("Switch{}", switchId), icon, fmt::format("notice_switch_{}", switchId),
                      ToggleSwitch("Toggle"));
}

Widget SettingsLayout()
{
    return DialogFrame({.title = "notice_settings_title", .icon = "bell"}, Body("Desc", "notice_settings_desc"),
                       Column(SwitchRow(1, "gold_pile"), SwitchRow(2, "rocket"), SwitchRow(3, "box_grey"),
                              SwitchRow(4, "calendar"), SwitchRow(5, "event"), SwitchRow(6, "coffee"))
                           .Gap(12));
}

const PanelTemplate<AskForRightPanel> ask(PanelType::AskForRightPanel, AskLayout);
const PanelTemplate<SettingPushPanel> settings(PanelType::SettingPushPanel, SettingsLayout);

} // namespace
} // namespace qb
