/*
 * Lets a script inspect the player's record: one command returns it whole, the other compares a
 * single field with an expected text and fails when the comparison doesn't hold. Field walks a
 * dotted name through the record's JSON, Compare orders two texts, and Holds turns that order into
 * the operator's answer. Problems along the way are thrown, not returned.
 */
#include "core/data/DataManager.h"
#include "engine/json/JsonMapper.h"
#include "play/Command.h"

#include <charconv>
#include <compare>

namespace qb::play {
namespace {

Json Record()
{
    const auto& record = DataManager::Instance().mainUserData;
    if (!record)
        throw std::runtime_error("no record has been loaded");
    return ToJsonValue(*record);
}

// One step of a dotted name: a member, a position in a list, or the list's "length".
Json Follow(const Json& value, std::string_view step)
{
    // Members are tried first, so an object may have a member called "length" of its own.
    if (const Json* member = value.Find(step))
        return *member;
    if (value.IsArray()) {
        const Json::Array& items = value.AsArray();
        std::size_t index = 0;
        if (step == "length")
            return items.size();
        // In a list of three, "2" gives the last item; "3" is out of range and "2a" isn't read to
        // its end, so both reach the throw.
        if (std::from_chars(step.begin(), step.end(), index).ptr == step.end() && index < items.size())
            return items[index];
    }
    throw std::invalid_argument("the record has no " + std::string(step));
}

Json Field(std::string_view dotted)
{
    Json value = Record();
    for (std::size_t from = 0, to = 0; to != dotted.npos; from = to + 1) {
        // For "a.b" the steps are "a" and "b". After the last one `to` is npos: substr clips the
        // count to what is left, and the loop ends.
        to = dotted.find('.', from);
        value = Follow(value, dotted.substr(from, to - from));
    }
    return value;
}

std::optional<BigDouble> AsNumber(const std::string& text)
{
    try {
        return BigDouble::Parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Amounts of gold are stored as text, so whatever reads as a number is compared as one.
std::partial_ordering Compare(const std::string& left, const std::string& right)
{
    const auto a = AsNumber(left);
    const auto b = AsNumber(right);
    // Equal texts match even when they are no numbers. Otherwise both must read as numbers: "10"
    // is then greater than "9", though as text it would sort before it.
    if (left == right)
        return std::partial_ordering::equivalent;
    if (!a || !b)
        return std::partial_ordering::unordered;
    return *a < *b   ? std::partial_ordering::less
           : *b < *a ? std::partial_ordering::greater
                     : std::partial_ordering::equivalent;
}

bool Holds(std::partial_ordering order, const std::string& op)
{
    // With an unordered result only "!=" holds: two different words are neither less, greater nor
    // equal.
    const std::pair<std::string_view, bool> outcomes[] = {{"==", order == 0}, {"=", order == 0},  {"!=", order != 0},
                                                          {"<", order < 0},   {"<=", order <= 0}, {">", order > 0},
                                                          {">=", order >= 0}};
    for (const auto& [name, holds] : outcomes)
        if (name == op)
            return holds;
    throw std::invalid_argument("unknown comparison: " + op);
}

const Command record("record", [](Player&, Arguments&) -> Json { return Json::Object{{"record", Record()}}; });

const Command expect("expect", [](Player&, Arguments& arguments) -> Json {
    const std::string field = arguments.Word();
    const std::string op = arguments.Word();
    const std::string expected = arguments.Rest();
    const Json value = Field(field);
    // A string is compared without its JSON quotes, anything else by its JSON text, so a boolean
    // can be expected as true.
    const std::string actual = value.IsString() ? value.AsString() : value.Dump();
    if (!Holds(Compare(actual, expected), op))
        throw std::runtime_error(field + " is " + actual + ", not " + op + " " + expected);
    return Json::Object{{"value", value}};
});

} // namespace
} // namespace qb::play
