/*
 * Imports small tables of texts and checks which rows count, which language's column is used and
 * how placeholders are filled. Tests that provoke an error have to claim it with ExpectError.
 */
#include "engine/locale/Localization.h"

#include "support/EngineTest.h"

namespace qb {
namespace {

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, ReadsOnlyTheRowsBetweenTheMarkers)
{
    // The later row for plain wins, and its lone quote is kept because the cell does not begin
    // with one.
    Localization::Import("early,,no\r\nBEGIN,,English\r\nplain,note,first\r\nlonely\r\n,,no key\r\n"
                         "quoted,\"a, b\",\"Say \"\"hi\"\", twice\\nC:\\\\new\"\r\nplain,,6\" tall\r\nEND\r\nlate,,no");
    EXPECT_EQ(Localization::Get("plain"), "6\" tall");
    EXPECT_EQ(Localization::Get("quoted"), "Say \"hi\", twice\nC:\\new");
    for (const char* key : {"early", "BEGIN", "lonely", "", "late"})
        EXPECT_FALSE(Localization::Has(key)) << key;

    // A missing key is returned as its own text.
    EXPECT_EQ(Localization::Get("late"), "late");
    ExpectError("Missing text: late");
}

TEST_F(LocalizationTest, FallsBackToEnglishAndAnnouncesChanges)
{
    Localization::Import("BEGIN\nvan,,Van,,Camion\nbox,,Box,,\nshort,,Short");
    int changes = 0;
    Localization::LanguageChanged().Subscribe(scope, [&] { ++changes; });
    // Choosing the same language again announces nothing.
    Localization::SetLanguage(Language::French);
    Localization::SetLanguage(Language::French);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::Get("van") + Localization::Get("box") + Localization::Get("short"), "CamionBoxShort");

    // A number outside the enum falls back to English.
    Localization::SetLanguage(static_cast<Language>(-3));
    EXPECT_EQ(Localization::CurrentLanguage(), Language::English);
}

TEST_F(LocalizationTest, FillsFormats)
{
    Localization::Import("BEGIN\nf,,{1} x{0} {{0}} {x} {2}{");
    // Inserted arguments are not scanned again, so the "{0}" given as argument 1 stays.
    EXPECT_EQ(Localization::Format("f", 1.1f, "{0}", 7, "unused"), "{0} x1.1 {0} {x} 7{");
    EXPECT_EQ(Localization::Format("f", 2.0, "a"), "a x2 {0} {x} {2}{");
    ExpectError("No argument 2");
}

} // namespace
} // namespace qb
