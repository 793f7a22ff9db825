#include "engine/locale/Localization.h"
#include "support/EngineTest.h"
#include "tables/TableExpander.h"
#include "tables/TextCollector.h"

namespace qb::tables {
namespace {

std::string Expanded(std::string_view source)
{
    TableExpander expander([](const std::string& name) {
        return Json::Parse(name == "base" ? R"({"a":{"x":1,"y":"=n"},"b":2})" : R"({"$from":"circle"})");
    });
    try {
        expander.Define(Json::Parse(R"({"n":2,"price":[10,"=n * 15"]})"));
        return expander.Expand(Json::Parse(source)).Dump();
    } catch (const std::exception& error) {
        return error.what();
    }
}

TEST(TableSources, ExpandOrSayWhatIsWrong)
{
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
    texts.Add(Language::Arabic, "ar/a", "level = مستوى");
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

} // namespace
} // namespace qb::tables
