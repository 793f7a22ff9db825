/*
 * Lays out text in many scripts and checks the placed glyphs, the lines and the size. A glyph's
 * character is its index in reading order and its position is where it stands, so comparing the
 * two shows direction and line breaks without looking at a picture. Byte offsets found in UTF-8
 * strings are turned into such indices with CountCharacters.
 */
#include "engine/canvas/TextLayout.h"

#include "engine/canvas/DrawList.h"
#include "engine/canvas/Fonts.h"
#include "engine/locale/Localization.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace qb {
namespace {

class TextLayoutTest : public EngineTest {
protected:
    TextLayout layout;
};

TEST_F(TextLayoutTest, HasAGlyphForEveryLetterOfEveryScript)
{
    for (const char* word : {"Parçığıł", "Посылка", "包裹中心", "にもつ配送", "택배센터", "ขนของ", "طرود"}) {
        layout.Set(word, {}, {600, 100});
        // A letter that got no glyph of its own would make the two counts differ.
        EXPECT_EQ(std::ssize(layout.Glyphs()), TextLayout::CountCharacters(word)) << word;
    }
}

TEST_F(TextLayoutTest, ArabicRunsFromRightToLeft)
{
    layout.Set("طرود", {}, {600, 100});
    const auto [leftmost, rightmost] =
        std::ranges::minmax(layout.Glyphs(), {}, [](const PlacedGlyph& glyph) { return glyph.position.x; });
    // The first letter in reading order stands farthest right, and the last of the four, index 3,
    // farthest left.
    EXPECT_EQ(rightmost.character, 0);
    EXPECT_EQ(leftmost.character, 3);
}

// A number keeps its sign, digits, suffix and percent in reading order, and stands before the words in a right-to-left
// text: to their right, whether or not it holds a letter.
TEST_F(TextLayoutTest, ANumberWithItsUnitReadsAlikeInEveryRightToLeftText)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"{0}/دقيقة", "44.8K", "44.8K"},   {"{0}/دقيقة", "98.2", "98.2"}, {"{0}%", "25", "25%"},
        {"\u2212{0}%", "50", "\u221250%"}, {"خصم {0}%", "30", "30%"},     {"طرود {0}", "1.5M", "1.5M"},
        {"السرعة x{0}", "1.06", "x1.06"},  {"جواهر ×{0}", "220", "×220"}};
    for (const auto& [pattern, number, shown] : cases) {
        const std::string argument[] = {number};
        const std::string text = FormatText(pattern, argument, true);
        layout.Set(text, {}, {900, 100});
        // The number has to be in the text in one piece; anything put between its characters would
        // make this search fail.
        const std::size_t at = text.find(shown);
        ASSERT_NE(at, std::string::npos) << pattern;
        const int first = TextLayout::CountCharacters(text.substr(0, at));
        const int last = first + TextLayout::CountCharacters(shown) - 1;
        std::vector<const PlacedGlyph*> digits, words;
        // Sorts the glyphs into those of the number and all others, keeping their order.
        for (const PlacedGlyph& glyph : layout.Glyphs())
            (glyph.character >= first && glyph.character <= last ? digits : words).push_back(&glyph);
        ASSERT_EQ(std::ssize(digits), last - first + 1) << pattern;
        for (std::size_t i = 1; i < digits.size(); ++i)
            EXPECT_GT(digits[i]->position.x, digits[i - 1]->position.x) << pattern << " " << number;
        for (const PlacedGlyph* word : words) {
            // What is read after the number must stand to its left. Words read before it are
            // passed over, unless the pattern begins with the number.
            if (word->character > last || std::string_view(pattern).starts_with("{0}/")) {
                EXPECT_LT(word->position.x, digits.front()->position.x) << pattern << " " << number;
            }
        }
    }
}

TEST_F(TextLayoutTest, KoreanBreaksBetweenWordsOnly)
{
    // The same sentence once more in UTF-32, so that a glyph's character can be used as an index
    // into it.
    const std::u32string characters = U"센터를 안전하게 지킬 수 있고 예전의 센터로";
    const std::string text = "센터를 안전하게 지킬 수 있고 예전의 센터로";
    const TextFormat format{.size = 40};
    // The box is as wide as the text up to the middle of the second word. Breaking between any two
    // letters would leave that word's last letter for the next line.
    layout.Set(text, format, {TextLayout::Measure("센터를 안전하", format).x, 600});
    ASSERT_GT(layout.Lines().size(), 2u);
    // Maps the height of each line to the lowest character index on it, which is where the line
    // begins.
    std::map<float, int> firstOfLine;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        const auto [line, added] = firstOfLine.try_emplace(glyph.position.y, glyph.character);
        line->second = std::min(line->second, glyph.character);
    }
    // A line may begin only at the start of the text or right after a space.
    for (const auto& [y, first] : firstOfLine)
        EXPECT_TRUE(first == 0 || characters.at(first - 1) == U' ') << "a line begins at " << first;
}

// Thai has no spaces between words, and the general rules would break some that belong together.
TEST_F(TextLayoutTest, ThaiKeepsItsCompoundWordsOnOneLine)
{
    const std::vector<std::vector<std::string>> compounds = {{"เครื่อง", "คัด", "แยก"}, {"ท่า", "ขน", "ของ"}};
    int checked = 0;
    for (const auto& file : std::filesystem::directory_iterator("assets/texts/th")) {
        std::ifstream lines(file.path());
        for (std::string line; std::getline(lines, line);) {
            // Entries have the form "key = text"; the text starts three bytes after the place
            // found. Comments and lines without the separator are skipped.
            const std::size_t equals = line.find(" = ");
            if (line.starts_with('#') || equals == std::string::npos)
                continue;
            // Tags get no glyphs, so they must go before characters are counted, or the indices
            // would not match the layout.
            const std::string text = TextLayout::StripTags(line.substr(equals + 3));
            for (const auto& parts : compounds) {
                // The parts may be written plainly or held together by the invisible word joiner
                // U+2060, which counts as a character of the word.
                for (const char* joiner : {"", "\u2060"}) {
                    const std::string word = parts[0] + joiner + parts[1] + joiner + parts[2];
                    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
                        const int first = TextLayout::CountCharacters(text.substr(0, at));
                        const int last = first + TextLayout::CountCharacters(word) - 1;
                        ++checked;
                        // A word too long for a line of its own is cut anyway.
                        const float least = TextLayout::Measure(word, {.size = 40}).x + 1;
                        // Tries many widths, so that the end of a line falls at many places in and
                        // around the word.
                        for (float width = least; width < 700; width += 20) {
                            layout.Set(text, {.size = 40}, {width, 4000});
                            // Marks sit a little above and below their letters; lines lie a whole line apart.
                            std::vector<float> heights;
                            for (const PlacedGlyph& glyph : layout.Glyphs())
                                if (glyph.character >= first && glyph.character <= last)
                                    heights.push_back(glyph.position.y);
                            // If the word were split, its glyphs would lie on two lines and their
                            // heights would differ by more than 20, half the font size.
                            const auto [lowest, highest] = std::ranges::minmax(heights);
                            EXPECT_LT(highest - lowest, 20) << line << " at " << width;
                        }
                    }
                }
            }
        }
    }
    // Without this the test would also pass if the folder held none of the compounds.
    EXPECT_GT(checked, 10);
}

TEST_F(TextLayoutTest, WrapsAndAlignsInItsBox)
{
    const TextFormat format{.size = 40, .align = TextAlign::Right, .anchor = TextAnchor::Top};
    layout.Set("Every parcel finds its van", format, {300, 400});
    ASSERT_EQ(layout.Lines().size(), 2u);
    // Heights grow upwards, so a text anchored at the top touches 400, the height of the box.
    EXPECT_FLOAT_EQ(layout.Lines()[0].Max().y, 400);
    for (const Rect& line : layout.Lines()) {
        EXPECT_FLOAT_EQ(line.Max().x, 300);
        EXPECT_GE(line.x, 0);
    }
    EXPECT_EQ(TextLayout::Measure("Every parcel finds its van", format, 300), layout.Size());
}

TEST_F(TextLayoutTest, TextStaysOnOneLineInABoxOfItsMeasuredSize)
{
    for (float size : {28.f, 37.f, 64.f}) {
        // Guards against rounding: if the measured width came out a trace too small, the second
        // word would move to another line.
        layout.Set("Next milestone", {.size = size}, TextLayout::Measure("Next milestone", {.size = size}));
        EXPECT_EQ(layout.Lines().size(), 1u);
        EXPECT_TRUE(layout.Fits());
    }
}

TEST_F(TextLayoutTest, ShrinksRatherThanBreakAWordAndSaysWhenThatIsNotEnough)
{
    const TextFormat format{.size = 60, .minSize = 20};
    layout.Set("Paketzentrum", format, {240, 200});
    EXPECT_EQ(layout.Lines().size(), 1u);
    // The word fills nearly all of the 240, so the size shrinks no further than it must.
    EXPECT_THAT(layout.Size().x, testing::AllOf(testing::Gt(230), testing::Le(241)));

    layout.Set("Paketzentrum", format, {60, 30});
    // The size stops at minSize even though the word still does not fit, and Fits reports that.
    EXPECT_EQ(layout.FontSize(), 20);
    EXPECT_FALSE(layout.Fits());

    // A run that no line can hold at any size is cut, and stays as large as the box allows.
    std::string run;
    // 160 letters without a place to break.
    for (int i = 0; i < 40; ++i)
        run += "Zm9v";
    layout.Set(run, format, {400, 400});
    EXPECT_GT(layout.FontSize(), 30);
    EXPECT_GT(layout.Lines().size(), 1u);
    EXPECT_TRUE(layout.Fits());
}

TEST_F(TextLayoutTest, ColourTagsNestAndAreNotCountedByTheTypewriter)
{
    // Five characters remain: a, я, c, d and the last "<". Closing green brings red back for the
    // d, the surplus closing tag changes nothing, and a "<" that opens no tag is shown as text.
    layout.Set("a<color=#ff0000>я<color=#00ff00>c</color>d</color></color><", {}, {600, 100});
    const std::optional<Color> expected[] = {{}, Color::Hex(0xff0000), Color::Hex(0x00ff00), Color::Hex(0xff0000), {}};
    ASSERT_EQ(layout.Glyphs().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(layout.Glyphs()[i].color, expected[i]) << i;

    DrawList list;
    // The first three characters are a, я and c. If tags were counted, the limit would already be
    // used up inside the first one.
    list.AddText(layout, {}, {.visibleCharacters = 3});
    EXPECT_EQ(list.Runs().size(), 3u);

    layout.Set("<color=red>\xff", {.richText = false}, {600, 100});
    // With rich text off the tag is plain text of 11 characters, and the invalid byte counts as
    // one more.
    EXPECT_EQ(layout.CharacterCount(), 12);
}

TEST_F(TextLayoutTest, IsLaidOutAgainOnlyForAChangeAndTheLanguagePicksTheFace)
{
    TextLayout::SetLanguage("zh-CN");
    EXPECT_TRUE(layout.Set("直", {}, {100, 100}));
    // Set tells whether it laid the text out anew; the same text, format and box give false. A
    // change of language counts as a change, though the arguments stay the same.
    EXPECT_FALSE(layout.Set("直", {}, {100, 100}));
    const std::uint64_t chinese = layout.Glyphs()[0].glyph->key;

    TextLayout::SetLanguage("ja");
    EXPECT_TRUE(layout.Set("直", {}, {100, 100}));
    EXPECT_NE(layout.Glyphs()[0].glyph->key, chinese);
}

} // namespace
} // namespace qb
