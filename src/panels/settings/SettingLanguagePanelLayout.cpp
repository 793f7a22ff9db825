#include "panels/settings/SettingLanguagePanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

Node LanguageButton()
{
    return face::Blank("LanguageButton", Tone::Blue)
        .Children(Icon("Tick", ShapePath("tick"), 48), LabelOn(Tone::Blue, "Text", 42))
        .With<SimpleButton>()
        .Set<Button>([](Button& button) { button.greysOut = false; });
}

Widget Layout()
{
    // Its rows make it as high as the settings beneath it, so that no edge of those shows above or below.
    return DialogFrame({.title = "ui_settings_language", .icon = "globe"},
                       Grid({.columns = 2, .height = 132}, "Content").Gap(20));
}

const PrefabRegistration button(SettingLanguagePanel::BtnPrefab, LanguageButton);
const PanelTemplate<SettingLanguagePanel> registration(PanelType::SettingLanguagePanel, Layout);

} // namespace
} // namespace qb
