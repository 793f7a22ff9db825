/*
 * Checks how the sources of data tables and texts become what the game loads. One half expands
 * JSON with formulas, loops and borrowed tables through Expanded, which gives back the result or
 * the error's message. The other half collects text files of several languages and either imports
 * them as CSV and reads them back from Localization, or asks the collector what a translation
 * lacks.
 */
#include "engine/locale/Localization.h"
#include "support/EngineTest.h"
#include "tables/TableExpander.h"
#include "tables/TextCollector.h"

namespace qb::tables {
namespace {

std::string Expanded(std::string_view source)
{
    TableExpander expander([](const std::string& name) {
        // Any name but "base" gives a table that borrows from "circle", which leads back to itself
        // and so makes a cycle.
        return Json::Parse(name == "base" ? R"({"a":{"x":1,"y":"=n"},"b":2})" : R"({"$from":"circle"})");
    });
    try {
        // The cases rely on these names: n is 2 and price is 10, 30, the second worked out from n.
        expander.Define(Json::Parse(R"({"n":2,"price":[10,"=n * 15"]})"));
        return expander.Expand(Json::Parse(source)).Dump();
    } catch (const std::exception& error) {
        return error.what();
    }
}

TEST(TableSources, ExpandOrSayWhatIsWrong)
{
    // Entries count from 1, so price[n] is 30 and price[3] does not exist. In the first case 1 + 2
    // * 81 - (8 / 2) / 2 is 161, and the power binds tighter than the sign, so -n ^ 2 is -4. A
    // null drops the borrowed "b", while the object "a" is merged key by key.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"-(["=1 + 2 * 3 ^ 2 ^ 2 - 8 / 2 / 2", "=-n ^ 2", "=sig(1 / 3, 2)", "G${price[n]}_${min(n, 1)}"])-",
         R"([161,-4,0.33,"G30_1"])"},
        {R"([0, {"$for":"a = 1..n; b = a..2", "$item":"${a}${b}"}])", R"([0,"11","12","22"])"},
        {R"({"$for":"a = 1..n", "$key":"=3 - a", "$item":["=price[a]"]})", R"({"2":[10],"1":[30]})"},
        {R"({"$from":"base", "$note":"", "a":{"x":5}, "b":null, "c":3})", R"({"a":{"x":5,"y":2},"c":3})"},
        {R"("=price[3]")", R"("price" has no entry 3 in "price[3]")"},
        {R"("=2 m")", R"(unexpected "m" in "2 m")"},
        {R"("=10 ^ 400")", R"(the result is not finite in "10 ^ 400")"},
        {R"({"$for":"a = 1..2", "$key":"same", "$item":0})", R"("same" occurs twice)"},
        {R"({"$for":"n = 1..2", "$item":0})", R"(the name "n" is taken)"},
        {R"({"$form":"base"})", R"("$form" means nothing here)"},
        {R"({"$from":"circle"})", R"("circle" borrows from itself)"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(Expanded(source), expected);
}

using TextSourcesTest = EngineTest;

TEST_F(TextSourcesTest, ReachTheLocalisationTableUnharmed)
{
    TextCollector texts;
    texts.Add(Language::English, "en/a", "# note\r\n\r\nsay = \"Hi\", 1 = \"one\"\\nBye \r\nlevel = \"Level \"");
    texts.Add(Language::Arabic, "ar/a", "say = مرحبا\nlevel = مستوى");
    Localization::Import(texts.ToCsv());
    EXPECT_EQ(Localization::Get("say"), "\"Hi\", 1 = \"one\"\nBye");
    EXPECT_EQ(Localization::Get("level"), "Level ");
    Localization::SetLanguage(Language::Arabic);
    EXPECT_EQ(Localization::Get("level"), "مستوى");

    EXPECT_THAT([&] { texts.Add(Language::English, "en/b", "say = again"); },
                testing::ThrowsMessage<std::runtime_error>("en/b:1: \"say\" is already at en/a:3"));
    texts.Add(Language::French, "fr/a", "orphan = seul");
    EXPECT_THROW(texts.ToCsv(), std::runtime_error);
}

// A number written into a right-to-left translation is set apart with its sign and percent, as the numbers that the
// game puts in are; arguments, colour tags and left-to-right languages stay as they are.
TEST_F(TextSourcesTest, SetTheNumbersOfARightToLeftTextApart)
{
    TextCollector texts;
    const std::string_view english = "a = Income ×2 forever\nb = <color=#3267ff>{0}</color> ×{1}, 3 cards\n"
                                     "c = 25% off 1.5M, 19:59\nd = {{0}} −5%\ne = Left today: {0}/{1}";
    texts.Add(Language::English, "en/a", english);
    texts.Add(Language::Arabic, "ar/a",
              "a = الدخل ×2 إلى الأبد\nb = <color=#3267ff>{0}</color> ×{1}، 3 بطاقات\nc = خصم 25% على 1.5M، 19:59\n"
              "d = {{0}} −5٪\ne = المتبقي اليوم: {0}/{1}");
    Localization::Import(texts.ToCsv());
    EXPECT_EQ(Localization::Get("a"), "Income ×2 forever");
    EXPECT_EQ(Localization::Get("c"), "25% off 1.5M, 19:59");
    Localization::SetLanguage(Language::Arabic);
    EXPECT_EQ(Localization::Get("a"), "الدخل \u2068×2\u2069 إلى الأبد");
    // The digits in the colour and in the arguments stay bare; just the written 3 is wrapped.
    EXPECT_EQ(Localization::Get("b"), "<color=#3267ff>{0}</color> ×{1}، \u20683\u2069 بطاقات");
    EXPECT_EQ(Localization::Get("c"), "خصم \u206825%\u2069 على \u20681.5M\u2069، \u206819:59\u2069");
    EXPECT_EQ(Localization::Get("d"), "{{0}} \u2068−5٪\u2069");
    // Two arguments joined by a slash share one isolate, since set apart singly they could be
    // shown in the wrong order.
    EXPECT_EQ(Localization::Get("e"), "المتبقي اليوم: \u2068{0}/{1}\u2069");
}

TEST(TextSources, FindWhatATranslationLacksOrGetsWrong)
{
    TextCollector texts;
    texts.Add(Language::English, "en/mail", "ago = {0} min ago\nunlock = Build line {0} of {1}\nbraces = {{0}} stays");
    texts.Add(Language::English, "en/hud", "shop = Shop");
    // A translation may use the arguments in another order, and lacking the whole of "hud" is not
    // a problem here.
    texts.Add(Language::German, "de/mail", "ago = vor {0} Min.\nunlock = {1}: Linie {0} bauen\nbraces = {{0}} bleibt");
    EXPECT_THAT(texts.Problems(), testing::IsEmpty());
    EXPECT_NO_THROW(texts.ToCsv());

    texts.Add(Language::Japanese, "ja/mail", "ago = {0}分前\nunlock = ライン{0}を建てよう\nbraces = {0}");
    texts.Add(Language::Arabic, "ar/mail", "ago = قبل {0} دقيقة");
    // Doubled braces are plain text, so English takes no argument in "braces" where Japanese takes
    // {0}.
    EXPECT_THAT(texts.Problems(),
                testing::UnorderedElementsAre("ja/mail:2: \"unlock\" takes {0}, but English takes {0}{1}",
                                              "ja/mail:3: \"braces\" takes {0}, but English takes {}",
                                              "ar/mail: \"unlock\" is missing", "ar/mail: \"braces\" is missing"));
    EXPECT_THROW(texts.ToCsv(), std::runtime_error);
    EXPECT_THAT(texts.Untranslated(), testing::Contains("ar: shop"));
    EXPECT_THAT(texts.Untranslated(), testing::Not(testing::Contains("de: ago")));
}

// Every language has every text, with the same arguments as English.
TEST(TextSources, TheGamesOwnTextsAreWhole)
{
    TextCollector texts;
    texts.AddFolder("assets/texts");
    // Problems passes over a file that a language lacks altogether, so Untranslated has to be
    // empty as well.
    EXPECT_THAT(texts.Problems(), testing::IsEmpty());
    EXPECT_THAT(texts.Untranslated(), testing::IsEmpty());
}

} // namespace
} // namespace qb::tables
