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

struct LanguageCodes {
    std::string_view device;
    VLLanguage sdk;
    std::string_view server;
};

// By language number. Both kinds of Chinese are "zh" to the device; the country tells them apart.
constexpr std::array<LanguageCodes, languageCount> codes = {{
    {"en", VLLanguage::English, "en"},
    {"zh", VLLanguage::SimplifiedChinese, "zh_cn"},
    {"fr", VLLanguage::French, "fr"},
    {"es", VLLanguage::Spanish, "es"},
    {"de", VLLanguage::German, "de"},
    {"it", VLLanguage::Italian, "it"},
    {"pt", VLLanguage::Portuguese, "pt"},
    {"ru", VLLanguage::Russian, "ru"},
    {"tr", VLLanguage::Turkish, "tr"},
    {"in", VLLanguage::Indonesian, "id"},
    {"pl", VLLanguage::Polish, "pl"},
    {"ja", VLLanguage::Japanese, "ja"},
    {"zh", VLLanguage::TraditionalChinese, "zh"},
    {"ko", VLLanguage::Korean, "ko"},
    {"th", VLLanguage::Thai, "th"},
    {"ar", VLLanguage::Arabic, "ar"},
}};

const LanguageCodes& CurrentCodes()
{
    return codes.at(static_cast<std::size_t>(Localization::CurrentLanguage()));
}

Language DeviceLanguage()
{
    const std::string code = VLSdkUtils::GetLanguage();
    const std::string country = VLSdkUtils::GetCountry();
    Log::Info("SDK Lang:{}|{}", code, country);
    if (code == "zh" && country != "CN")
        return Language::TraditionalChinese;
    for (std::size_t number = 0; number < codes.size(); ++number) {
        if (codes[number].device == code)
            return static_cast<Language>(number);
    }
    return Language::English;
}

// Answers whether a language is stored. A number that names none counts as absent.
bool SelectStoredLanguage()
{
    const int number = Preferences::GetInt(preferenceKey, -1);
    if (number < 0 || number >= std::ssize(codes))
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
    if (!SelectStoredLanguage()) {
        const Language language = DeviceLanguage();
        Log::Info("Current Lang:{}", InfoOf(language).name);
        Localization::SetLanguage(language);
        SetSDKLanguage();
    }
    Localization::LanguageChanged().Subscribe(scope, [this] { OnLocalize(); });
}

void LanguageSDK::SetSDKLanguage()
{
    SelectStoredLanguage();
    VLSdk::Instance().setGameLanguage(CurrentCodes().sdk);
}

void LanguageSDK::UserSave()
{
    needSave = true;
    Preferences::SetString(preferenceSaveKey, "true");
    SetSDKLanguage();
    // Choosing the language that is already showing raises no change, and must be kept all the same.
    OnLocalize();
}

std::string LanguageSDK::GetLocalCode() const
{
    return std::string(CurrentCodes().server);
}

void LanguageSDK::OnLocalize()
{
    if (needSave)
        Preferences::SetInt(preferenceKey, static_cast<int>(Localization::CurrentLanguage()));
}

} // namespace qb
