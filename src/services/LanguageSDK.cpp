/*
 * Chooses the language at start, stores the player's choice, and gives the SDK and the game server
 * their own codes for it. Init takes the stored number if it is valid, and otherwise maps the
 * device's codes through a table. Later changes reach OnLocalize, which stores them only once
 * needSave is set. The language number indexes the SDK's and the server's tables, so their order
 * is part of the stored data.
 */
#include "services/LanguageSDK.h"

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Preferences.h"
#include "services/sdk/VLSdk.h"
#include "services/sdk/VLSdkUtils.h"

namespace qb {

namespace {

constexpr std::string_view preferenceKey = "SelectedLanguage";
constexpr std::string_view preferenceSaveKey = "LanguageChosen";

// Device language code to language number. Both kinds of Chinese are "zh" to the device; the country tells them apart.
constexpr std::array<std::pair<std::string_view, Language>, languageCount - 1> langConver{{
    {"en", Language::English},
    {"zh", Language::SimplifiedChinese},
    {"fr", Language::French},
    {"es", Language::Spanish},
    {"de", Language::German},
    {"it", Language::Italian},
    {"pt", Language::Portuguese},
    {"ru", Language::Russian},
    {"tr", Language::Turkish},
    {"in", Language::Indonesian},
    {"pl", Language::Polish},
    {"ja", Language::Japanese},
    {"ko", Language::Korean},
    {"th", Language::Thai},
    {"ar", Language::Arabic},
}};

// By language number.
constexpr std::array<VLLanguage, languageCount> langToYarrowin{
    VLLanguage::English,
    VLLanguage::SimplifiedChinese,
    VLLanguage::French,
    VLLanguage::Spanish,
    VLLanguage::German,
    VLLanguage::Italian,
    VLLanguage::Portuguese,
    VLLanguage::Russian,
    VLLanguage::Turkish,
    VLLanguage::Indonesian,
    VLLanguage::Polish,
    VLLanguage::Japanese,
    VLLanguage::TraditionalChinese,
    VLLanguage::Korean,
    VLLanguage::Thai,
    VLLanguage::Arabic,
};
// The position is the language number, as above. The codes are not the device's: "zh" is
// Traditional Chinese here, and Simplified Chinese is "zh_cn".
constexpr std::array<std::string_view, languageCount> langToServer{
    "en", "zh_cn", "fr", "es", "de", "it", "pt", "ru", "tr", "id", "pl", "ja", "zh", "ko", "th", "ar",
};

// "zh" with "CN" falls through to the table and gives Simplified Chinese, "zh" with "TW" gives
// Traditional Chinese, and an unlisted code such as "nl" gives English.
Language DeviceLanguage()
{
    const std::string code = VLSdkUtils::GetLanguage();
    const std::string country = VLSdkUtils::GetCountry();
    Log::Info("SDK Lang:{}|{}", code, country);
    if (code == "zh" && country != "CN")
        return Language::TraditionalChinese;
    const auto found = std::ranges::find(langConver, code, &std::pair<std::string_view, Language>::first);
    return found == langConver.end() ? Language::English : found->second;
}

// Answers whether a language is stored. A number that names none counts as absent.
bool SelectStoredLanguage()
{
    // The default of -1 sends a missing key down the same path as a number out of range.
    const int number = Preferences::GetInt(preferenceKey, -1);
    if (number < 0 || number >= std::ssize(langToServer))
        return false;
    Localization::SetLanguage(static_cast<Language>(number));
    Log::Info("Current Lang(DB):{}", InfoOf(Localization::CurrentLanguage()).name);
    return true;
}

} // namespace

void LanguageSDK::Init()
{
    scope.Clear();
    needSave = Preferences::HasKey(preferenceSaveKey);
    if (SelectStoredLanguage()) {
        currentLanguage = Localization::CurrentLanguage();
    } else {
        const Language language = DeviceLanguage();
        Log::Info("Current Lang:{}", InfoOf(language).name);
        Localization::SetLanguage(language);
        currentLanguage = language;
        SetSDKLanguage();
    }
    // Subscribed last, so that the language selected above is not taken for a change to store.
    Localization::LanguageChanged().Subscribe(scope, [this] { OnLocalize(); });
}

void LanguageSDK::SetSDKLanguage()
{
    SelectStoredLanguage();
    currentLanguage = Localization::CurrentLanguage();
    VLSdk::Instance().setGameLanguage(langToYarrowin.at(static_cast<std::size_t>(currentLanguage)));
}

void LanguageSDK::UserSave()
{
    // needSave has to be set before OnLocalize runs below, or the current language would not be
    // stored.
    needSave = true;
    Preferences::SetString(preferenceSaveKey, "true");
    SetSDKLanguage();
    // Choosing the language that is already showing raises no change, and must be kept all the same.
    OnLocalize();
}

std::string LanguageSDK::GetLocalCode() const
{
    return std::string(langToServer.at(static_cast<std::size_t>(Localization::CurrentLanguage())));
}

void LanguageSDK::OnLocalize()
{
    // Without this test the device's language would be stored, and would then win over a later
    // change of the device's setting.
    if (needSave)
        Preferences::SetInt(preferenceKey, static_cast<int>(Localization::CurrentLanguage()));
}

} // namespace qb
