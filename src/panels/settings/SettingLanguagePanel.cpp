/*
 * Lists the languages as buttons and switches the game to the one pressed. Langs and the languages
 * table go by the same number, so a new language must take the same place in both: index 2 takes
 * its label FRANÇAIS from the one and its tag and language from the other.
 */
#include "panels/settings/SettingLanguagePanel.h"

#include "engine/locale/Localization.h"
#include "engine/scene/Prefab.h"
#include "services/LanguageSDK.h"
#include "ui/kit/Theme.h"

namespace qb {
namespace {

// By language number.
constexpr std::array<std::string_view, languageCount> Langs = {
    "ENGLISH", "简体中文",  "FRANÇAIS", "ESPAÑOL", "DEUTSCH",  "ITALIANO", "PORTUGUÊS", "РУССКИЙ",
    "TÜRKÇE",  "INDONESIA", "POLSKI",   "日本語",  "繁體中文", "한국어",   "ภาษาไทย",   "العربية"};

std::size_t SelectedIndex()
{
    return static_cast<std::size_t>(Localization::CurrentLanguage());
}

} // namespace

// Also gives the settings panel the words for its language row. A number beyond the table makes
// at() throw instead of reading past the end.
std::string_view SettingLanguagePanel::CurrentLabel()
{
    return Langs.at(SelectedIndex());
}

void SettingLanguagePanel::Init()
{
    const Prefab prefab = Prefab::Load(BtnPrefab);
    for (std::size_t index = 0; index < Langs.size(); ++index) {
        const bool isSelected = index == SelectedIndex();
        GameObject& button = AddRow("Content", prefab.Build());
        button.name = languages[index].tag;
        button.Get<Text>("Text").SetText(Langs[index]);
        button.Get<Text>("Text").outline.color = kit::DeepOf(isSelected ? kit::Tone::Green : kit::Tone::Blue);
        button.Get<Image>().SetSprite(isSelected ? "Quellbrook/Images/Common/btn_00c661"
                                                 : "Quellbrook/Images/Common/btn_bg_3267ff");
        button.At("Tick").SetActive(isSelected);
        // The current language is ticked and cannot be pressed; OnSetectLanguageFun checks for it
        // once more.
        button.Get<Button>().interactable = !isSelected;
        OnClick(button, [this, index] { OnSetectLanguageFun(index); });
    }
}

void SettingLanguagePanel::OnSetectLanguageFun(std::size_t index)
{
    if (index == SelectedIndex())
        return;
    LanguageSDK::Instance().UserSave();
    Localization::SetLanguage(languages[index].language);
    ClosePanel();
}

} // namespace qb
