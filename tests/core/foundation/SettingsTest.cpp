/*
 * Writes a settings file into the data folder and checks which values then apply: a usable file
 * replaces single members, and an unusable one is reported and leaves the built-in values in
 * force.
 */
#include "core/foundation/Settings.h"

#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace qb {

using SettingsTest = EngineTest;

TEST_F(SettingsTest, TheDataFolderOverridesSingleMembers)
{
    Files::Replace(Files::DataPath("settings.json"),
                   R"({"gameHost": "http://127.0.0.1:8080", "aesSecret": "0123456789abcdef", "unknown": 1})");
    // The closing slash is added when the address is read.
    EXPECT_EQ(Settings::Get().GameAddress(), "http://127.0.0.1:8080/");
    EXPECT_EQ(Settings::Get().ConfigAddress(), Settings::builtInConfigHost);
    EXPECT_EQ(Settings::Get().aesSecret, "0123456789abcdef");
    EXPECT_NE(Settings::Factory().aesSecret, "0123456789abcdef");
    EXPECT_EQ(Settings::Get().sigSalt, Settings::Factory().sigSalt);
}

TEST_F(SettingsTest, AnUnusableOverrideIsReportedWithoutItsSecret)
{
    for (const char* text : {R"({"aesSecret": "hush456789abcdef)", R"({"aesSecret": "hush"})", R"({"gameHost": 5})",
                             R"({"configHost": "file:///etc/"})", "[]"}) {
        // Each text needs a fresh start, so that settings read for the last one do not remain.
        RestartEngine();
        Files::Replace(Files::DataPath("settings.json"), text);
        // One bad member is enough for the built-in secret to stay in use.
        EXPECT_EQ(Settings::Get().aesSecret, Settings::Factory().aesSecret);
        EXPECT_THAT(errors, testing::Each(testing::Not(testing::HasSubstr("hush"))));
        ExpectError("is ignored");
    }
}

} // namespace qb
