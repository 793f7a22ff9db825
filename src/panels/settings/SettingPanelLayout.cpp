/*
 * Builds the settings out of toggles, buttons and a footer, and registers the result for
 * PanelType::SettingPanel. No handler is attached here. The widgets are told apart by their names,
 * such as MusicToggle or LoginItem, so a name changed here must also be changed wherever the panel
 * looks it up.
 */
#include "panels/settings/SettingPanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

// A way to another screen.
Widget Item(std::string name, std::string_view icon, Tone tone, const Words& words)
{
    return face::Pressable(Card(std::move(name), IconWell("Icon", icon, tone, 112), Line("Text", words)).Gap(6))
        .With<SimpleButton>();
}

Widget SmallButton(std::string name, Tone tone, const Words& words)
{
    return face::Blank(std::move(name), tone)
        .Size(420, 100)
        .Children(LabelOn(tone, "Text", 36, words))
        .With<SimpleButton>();
}

// The id and the version share the width two to one. The Hidden row is stretched over both with
// Fill, and its buttons are named "1" to "4", since the index counts from 0 and the name is index
// + 1.
Widget Footer()
{
    const auto hidden = [](int index) {
        return Widget(std::to_string(index + 1)).Clickable().Height(metrics::touchTarget).Flex();
    };
    return Row(Left(Caption("UserId")).Flex(2), Right(Caption("VersionText")).Flex(),
               Row("Hidden", Repeat(SettingPanel::hiddenButtons, hidden)).Fill())
        .Padding(12, 0)
        .Height(48);
}

Widget Layout()
{
    // The label is given no text key, unlike those of the small buttons, so it has no wording
    // until one is set.
    Widget language = face::Blank("LanguageBtn", Tone::Blue)
                          .Size(340, 100)
                          .Children(LabelOn(Tone::Blue, "Text", 38))
                          .With<SimpleButton>();
    return DialogFrame({.title = "ui_settings_title", .icon = "settings"},
                       SettingRow("Music", "music", "ui_settings_music", ToggleSwitch("MusicToggle")),
                       SettingRow("Sound", "sound", "ui_settings_sound", ToggleSwitch("SoundToggle")),
                       SettingRow("LanguageItem", "globe", "ui_settings_language", std::move(language)),
                       Grid({.columns = 2}, Item("LoginItem", "account", Tone::Green, "ui_settings_account"),
                            Item("PushItem", "bell", Tone::Gold, "ui_settings_notices"),
                            Item("EmailItem", "mail", Tone::Blue, "ui_settings_mail").Children(RedDot()),
                            Item("HelpshiftItem", "help", Tone::Purple, "ui_settings_support_btn").Children(RedDot()))
                           .Gap(metrics::gap),
                       Divider(),
                       ButtonRow(SmallButton("ResetContentBtn", Tone::Slate, "ui_settings_privacy"),
                                 SmallButton("AccountDeleteBtn", Tone::Red, "delete_title")),
                       Footer());
}

// The constructor of this namespace-scope constant does the registering, so nothing has to call
// it.
const PanelTemplate<SettingPanel> registration(PanelType::SettingPanel, Layout);

} // namespace
} // namespace qb
