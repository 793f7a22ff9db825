/*
 * Holds a reused JsonReader to the verdicts of Json::Parse, and checks that a second text of the
 * same shape is read without new allocations. Outcome turns a read into a string, either the
 * dumped value or the error message, so that both readers can be compared on good and bad texts
 * alike. Same then looks closer at the values themselves, because two values can dump alike and
 * still differ in kind.
 */
#include "engine/json/JsonReader.h"

#include "support/Allocations.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>

namespace qb {
namespace {

// Equal in kind as well as in value, and doubles to the bit.
bool Same(const Json& a, const Json& b)
{
    // Once the kinds are known to match, the branches below need to ask only a. An int and a
    // double are told apart here, since both are numbers.
    if (a.IsInt() != b.IsInt() || a.IsNumber() != b.IsNumber() || a.IsString() != b.IsString() ||
        a.IsArray() != b.IsArray() || a.IsObject() != b.IsObject() || a.IsBool() != b.IsBool())
        return false;
    // Comparing bits separates -0.0 from 0.0, which == would call equal.
    if (a.IsNumber() && !a.IsInt())
        return std::bit_cast<uint64_t>(a.AsDouble()) == std::bit_cast<uint64_t>(b.AsDouble());
    if (a.IsArray()) {
        if (a.AsArray().size() != b.AsArray().size())
            return false;
        for (size_t k = 0; k < a.AsArray().size(); ++k) {
            if (!Same(a.AsArray()[k], b.AsArray()[k]))
                return false;
        }
        return true;
    }
    if (a.IsObject()) {
        if (a.AsObject().size() != b.AsObject().size())
            return false;
        for (size_t k = 0; k < a.AsObject().size(); ++k) {
            // Members are compared by position, so a different order counts as a difference, and a
            // key that stands twice is checked at both places.
            if (a.AsObject()[k].first != b.AsObject()[k].first || !Same(a.AsObject()[k].second, b.AsObject()[k].second))
                return false;
        }
        return true;
    }
    // Null, booleans, ints and texts are left for here.
    return a == b;
}

// The prefix keeps a value apart from an error whose message might read the same. Only JsonError
// is caught; another exception fails the test.
std::string Outcome(const auto& read)
{
    try {
        return "value " + read().Dump();
    } catch (const JsonError& error) {
        return std::string("error ") + error.what();
    }
}

TEST(JsonReader, ReadsWhatParseReadsAndFailsWhereItFails)
{
    // 64 levels stand among the well-formed texts and 65 among those left to the library, so the
    // pair covers both sides of that border.
    const std::string deep = std::string(64, '[') + std::string(64, ']');
    const std::string tooDeep = std::string(65, '[') + std::string(65, ']');
    const std::string texts[] = {
        // well-formed
        R"({"success":true,"code":0,"message":"","data":[{"success":true,"code":0,"message":"","data":null}],"ts":1})",
        R"({"success":false,"code":403,"message":"session expired","data":[],"ts":-1})",
        " \t\r\n[1, -0, 0.5, -1.25e-3, 1E2, 2e+2, 9223372036854775807, -9223372036854775808, 0.1, 1e-320] ",
        R"({"a":{"b":[{"c":"d"},[],{}]},"a":"twice","":"",  "e" : [ true , false , null ] })",
        R"(["\"\\\/\b\f\n\r\t", "\u0041\u00e9\u20ac\ud83d\ude00", "\u0000", "é€😀", "plain"])",
        "\"\xF4\x8F\xBF\xBF\xED\x9F\xBF\"",
        "5",
        "null",
        deep,
        // left to the library: its verdict counts
        "18446744073709551615",
        "123456789012345678901234567890",
        "\xEF\xBB\xBF{}",
        tooDeep,
        "1e400",
        "1e-400",
        // malformed
        "",
        "   ",
        "{",
        "[1,]",
        R"({"a":1,})",
        R"({"a" 1})",
        R"({a:1})",
        "[1 2]",
        "01",
        "-",
        "1.",
        "1e",
        ".5",
        "+1",
        "tru",
        "nul",
        "truex",
        "[1]x",
        "{} {}",
        std::string("1\0", 2),
        std::string("\"a\0\"", 4),
        "\"unterminated",
        "\"tab\there\"",
        R"("\x")",
        R"("\u12")",
        R"("\ud800")",
        R"("\ud800\u0041")",
        R"("\udc00")",
        "\"\xC0\x80\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE2\x82\"",
        "\"\x80\"",
        "[\"a\",",
        "NaN",
        "'a'",
    };
    // One reader serves all the texts, so whatever a failed read leaves in it is there when the
    // next text comes.
    JsonReader reader;
    for (const std::string& text : texts) {
        // The expected outcome is asked of Json::Parse each time, so the headings in the table
        // only group the texts and are not themselves checked.
        const std::string expected = Outcome([&] { return Json::Parse(text); });
        // The reader goes on from whatever it read before.
        EXPECT_EQ(Outcome([&]() -> const Json& { return reader.Read(text); }), expected) << text;
        // A text that fails has no value to compare, and reading it again here would throw out of
        // the test.
        if (expected.starts_with("value")) {
            EXPECT_TRUE(Same(reader.Read(text), Json::Parse(text))) << text;
        }
    }
}

TEST(JsonReader, ATextOfTheShapeOfTheLastIsReadInItsRoom)
{
    JsonReader reader;
    // Both texts have the same keys in the same order. In the second the message shrinks from 39
    // to 38 characters and the list from three numbers to one, so both fit in the room of the
    // first.
    const std::string first = R"({"success":true,"message":"a text longer than a short string holds","data":)"
                              R"([{"success":true,"data":{"gold":"1.5e30","list":[1,2,3]}},{"data":null}],"ts":1})";
    const std::string next = R"({"success":false,"message":"a shorter text, still too long for one","data":)"
                             R"([{"success":true,"data":{"gold":"2.5e30","list":[4]}},{"data":"x"}],"ts":2})";
    EXPECT_EQ(reader.Read(first).Dump(), first);
    // Nothing but the read may stand between the two counts, as a Dump would allocate too. Where
    // no count is to be had, only the values are checked.
    const std::optional<int64_t> before = test::CountAllocations();
    const Json& read = reader.Read(next);
    const std::optional<int64_t> after = test::CountAllocations();
    if (before) {
        EXPECT_EQ(*after - *before, 0);
    }
    EXPECT_EQ(read["message"].AsString(), "a shorter text, still too long for one");
    EXPECT_EQ(reader.Read(next).Dump(), next);
    // What is moved out is made anew.
    Json taken = std::move(reader.Read(first).AsObject()[2].second);
    // Index 2 is the data member, after success and message. The read that follows has to build it
    // again from nothing.
    EXPECT_EQ(taken.Dump(), R"([{"success":true,"data":{"gold":"1.5e30","list":[1,2,3]}},{"data":null}])");
    EXPECT_EQ(reader.Read(next).Dump(), next);
}

} // namespace
} // namespace qb
