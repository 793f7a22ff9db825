/*
 * Takes JSON through the typed mapper, the writer and the free-form Json value, and checks that
 * what goes in comes out again. Parcel is the record that the mapping tests share, and ErrorOf
 * gives the message with which reading one fails. The later tests leave the record aside and look
 * at the text level: mending of bytes that are not UTF-8, escaping, nesting, and edits that keep
 * the order of members.
 */
#include "engine/core/DateTime.h"
#include "engine/json/JsonMapper.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/OrderedMap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qb {
namespace {

// Written as its number, so Large appears as 1.
enum class Size { Small, Large };

// Brings together the kinds of field the mapper has to handle, down to a nested Parcel. The order
// in JSON_FIELDS is the order in which members are written, and the exact text comparison below
// depends on it.
struct Parcel {
    int id = 0;
    int64_t stamp = 0;
    float weight = 0;
    double price = 0;
    // The underscore is there because default is a C++ keyword; in JSON the member is called
    // "default".
    bool default_ = false;
    Size size = Size::Small;
    std::string label;
    std::optional<std::string> note;
    // Number keys become text in JSON, and they keep their order of insertion: "9" comes back
    // before "-2".
    OrderedMap<int, std::vector<int>> stops;
    DateTime sent;
    std::unique_ptr<Parcel> inner;
    JSON_FIELDS(id, stamp, weight, price, default_, size, label, note, stops, sent, inner)
};

std::string ErrorOf(std::string_view text)
{
    try {
        FromJson<Parcel>(text);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Json, ARecordSurvivesExactly)
{
    // The numbers are picked to show a loss. The stamp is above 2^53 and would change if it passed
    // through a double, the price needs all 17 digits, and the weight must be written as the
    // shortest text of a float, 0.1. The date carries seven decimals.
    const std::string text = R"({"id":-7,"stamp":638712864000000001,"weight":0.1,"price":0.30000000000000004,)"
                             R"("default":true,"size":1,"label":"a\"\\\n\u0001é{","note":null,)"
                             R"("stops":{"9":[1,2],"-2":[]},"sent":"2024-03-07T09:05:00.0000001Z","inner":null})";
    EXPECT_EQ(ToJson(FromJson<Parcel>(text)), text);
    EXPECT_EQ(Json::Parse(text).Dump(), text);
}

TEST(Json, UnknownMembersAreIgnoredAndAbsentOnesAreEmpty)
{
    // The inner id is written 3.0 and is still taken as the whole number 3, while 1.5 is refused
    // in the next test.
    const auto parcel = FromJson<Parcel>(R"({"extra":[{}],"label":null,"stops":null,"inner":{"id":3.0}})");
    EXPECT_EQ(parcel.id, 0);
    EXPECT_TRUE(parcel.label.empty() && parcel.stops.empty());
    EXPECT_EQ(parcel.inner->id, 3);
}

TEST(Json, ErrorsNameTheField)
{
    // The path joins members and map keys with dots and puts array positions, counted from 0, in
    // brackets. Bytes are counted from 1, so the x in "{} x" is byte 4. 2147483648 is one more
    // than an int holds, and the 100000 brackets must end in an error, not in an exhausted stack.
    const std::pair<std::string, std::string_view> cases[] = {
        {R"({"inner":{"stops":{"4":[1,"x"]}}})", "inner.stops.4[1]: expected a whole number, found a text"},
        {R"({"id":1.5})", "id: expected a whole number, found a number"},
        {R"({"id":2147483648})", "id: 2147483648 is out of range"},
        {R"({"stops":{"1a":[]}})", "stops: the key \"1a\" is not a whole number"},
        {R"({"sent":"soon"})", "sent: expected a date"},
        {"[]", "expected an object, found an array"},
        {"null", "expected a value, found null"},
        {"{} x", "not valid JSON at byte 4"},
        {"", "not valid JSON at byte 1"},
        {std::string(100000, '['), "JSON nested too deeply"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(ErrorOf(text), message);
}

TEST(Json, WhateverIsWrittenCanBeReadAgain)
{
    // JSON has no number for infinity or NaN, so the writer and the mapper have to agree on some
    // other form. Broken UTF-8 is replaced byte by byte: the cut sequence of two bytes gives two
    // U+FFFD, the surrogate of three gives three.
    Parcel parcel;
    parcel.weight = -INFINITY;
    parcel.price = NAN;
    parcel.label = "cut \xE2\x82 \xED\xA0\x80";
    const auto copy = FromJson<Parcel>(ToJson(parcel));
    EXPECT_EQ(copy.weight, -INFINITY);
    // NaN is not equal to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan(copy.price));
    EXPECT_EQ(copy.label, "cut \uFFFD\uFFFD \uFFFD\uFFFD\uFFFD");
}

// A text that is UTF-8 comes back from writing and reading as it was, and one that is not comes back mended.
TEST(Json, Utf8TextsAreTheOnesThatComeBackAsTheyWere)
{
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"plain \"quoted\" \\ \t\n\x01\x7F", true},
        {std::string("nul \0 inside", 13), true},
        {"\u00E9 \u20AC \U0001F600 \U0010FFFF", true},
        {"cut \xE2\x82", false},
        {"lone \x80", false},
        {"overlong \xC0\xAF", false},
        {"surrogate \xED\xA0\x80", false},
        {"beyond \xF4\x90\x80\x80", false},
        {"lead \xF8\x88\x80\x80\x80", false},
    };
    for (const auto& [text, isUtf8] : cases) {
        EXPECT_EQ(IsUtf8(text), isUtf8) << text;
        // Ties IsUtf8 to what the writer really does: the text must survive the round trip exactly
        // when IsUtf8 says yes.
        EXPECT_EQ(Json::Parse(Json(text).Dump()).AsString() == text, isUtf8) << text;
    }
}

// Texts are scanned eight bytes at a time: a byte to escape is found wherever it stands in the word, and a plain byte
// next to it is not taken for one.
TEST(Json, EscapesEachSpecialByteWhereverItStands)
{
    // Space, tilde and 0x7F are plain bytes that must stay as they are; space is the direct
    // neighbour of 0x1F, the last control character.
    const std::pair<char, std::string_view> specials[] = {
        {'"', "\\\""}, {'\\', "\\\\"}, {'\n', "\\n"}, {'\x1F', "\\u001f"}, {' ', " "}, {'~', "~"}, {'\x7F', "\x7F"}};
    for (const auto& [special, written] : specials) {
        // 19 bytes make two full words and a rest of three, so the special byte visits each place
        // in a word and in the tail.
        for (size_t at = 0; at < 19; ++at) {
            std::string text(19, 'a');
            text[at] = special;
            JsonWriter writer;
            writer.String(text);
            const std::string expected = '"' + text.substr(0, at) + std::string(written) + text.substr(at + 1) + '"';
            EXPECT_EQ(writer.Take(), expected) << int(special) << " at " << at;
        }
    }
    JsonWriter writer;
    writer.String("\xC3\xA9t\xC3\xA9 \xE2\x82 plain");
    EXPECT_EQ(writer.Take(), "\"\xC3\xA9t\xC3\xA9 \uFFFD\uFFFD plain\"");
}

// Nested containers come back whole and in order, and a text that breaks off leaves nothing behind for the next one.
TEST(Json, NestedTextsReadBackAsTheyStand)
{
    // The key x stands twice in one object, and both members must come back.
    const std::string text =
        R"({"b":[1,[],{},[2,{"x":[3,4],"x":null}]],"a":{"c":{"d":[true,"e"]},"f":-1.5},"g":[[[]]],"h":"i"})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    // Each text breaks off with several containers still open; the two good texts after them show
    // that none of these leaks into a later parse.
    for (const std::string_view broken : {R"({"a":[1,{"b":[2,)", R"([[{"a":1},{"b":)", R"({"a":{"b":{"c":[})"})
        EXPECT_THROW(Json::Parse(broken), JsonError) << broken;
    EXPECT_EQ(Json::Parse(R"([{"k":[5]},6])").Dump(), R"([{"k":[5]},6])");
    EXPECT_EQ(Json::Parse("7").Dump(), "7");
}

TEST(Json, FreeFormValuesKeepTheirOrder)
{
    Json reply = Json::Object{{"z", 0.1f}, {"a", Json::Array{1, "two"}}, {"gone", true}};
    // Set returns the value it has just stored, so the second call works inside m and turns its
    // null into an object.
    reply.Set("m", nullptr).Set("deep", 2);
    // The new value is read from the very object being changed. Setting a key that exists keeps
    // its place, so z stays first.
    reply.Set("z", reply["a"]);
    reply.Erase("gone");
    EXPECT_EQ(reply.Dump(), R"({"z":[1,"two"],"a":[1,"two"],"m":{"deep":2}})");
    // A missing member can be asked for further members, and in the end gives the fallback.
    EXPECT_EQ(reply["no"]["such"].IntOr(5), 5);
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
}

} // namespace
} // namespace qb
