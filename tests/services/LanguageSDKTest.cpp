/*
 * Checks which language the game starts in. Until the player has chosen, each start follows the
 * device, with English for a language that the game lacks; afterwards the stored choice wins.
 */
#include "services/LanguageSDK.h"

#include "engine/locale/Localization.h"
#include "engine/storage/Preferences.h"
#include "engine/system/Desktop.h"
#include "support/SdkTest.h"

namespace qb {
namespace {

class LanguageSDKTest : public SdkTest {
protected:
    // Gives the server's code of the language that the game starts in.
    std::string StartOn(DeviceLocale locale)
    {
        RestartWithSdk();
        Desktop::Locale() = std::move(locale);
        LanguageSDK::Instance().Init();
        return LanguageSDK::Instance().GetLocalCode();
    }
};

TEST_F(LanguageSDKTest, FollowsTheDeviceAtEveryStart)
{
    // The country matters for Chinese: CN gives zh_cn, while TW or none gives zh.
    const std::pair<DeviceLocale, std::string_view> cases[] = {
        {{"de", "AT"}, "de"}, {{"zh", "CN"}, "zh_cn"}, {{"zh", "TW"}, "zh"}, {{"zh", ""}, "zh"},
        {{"id", "ID"}, "id"}, {{"nl", "NL"}, "en"},    {{"ar", "EG"}, "ar"}, {{"", ""}, "en"}};
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(StartOn(locale), code) << locale.language << locale.country;
        // A change that is not the player's choice is not kept.
        Localization::SetLanguage(Language::Thai);
    }
}

TEST_F(LanguageSDKTest, ThePlayersChoiceWinsFromThenOn)
{
    StartOn({"en", "US"});
    // Marks what follows as the player's choice. Once is enough: Korean, set after the next start,
    // is kept too.
    LanguageSDK::Instance().UserSave();
    Localization::SetLanguage(Language::French);
    EXPECT_EQ(StartOn({"en", "US"}), "fr");
    Localization::SetLanguage(Language::Korean);
    EXPECT_EQ(StartOn({"de", "DE"}), "ko");

    // No language has this number, so the device decides again.
    Preferences::SetInt("SelectedLanguage", 99);
    EXPECT_EQ(StartOn({"de", "DE"}), "de");
}

} // namespace
} // namespace qb
