/*
 * Turns one input text into a slightly wrong one for fuzzing. Damage sends most JSON down a random
 * walk that ends in a dropped, doubled or replaced value, and other text to a splice of raw bytes.
 * The steps append to change as they go, so after the call it reads as a path and its outcome,
 * such as ".items[2] is doubled". All draws come from one seeded stream, so an added or reordered
 * call to Below shifts what later draws decide.
 */
#include "fuzz/Mutator.h"

#include <fmt/core.h>

namespace qb {
namespace {

// Replace hands these to Json::Parse, so each has to be a complete JSON number.
constexpr std::string_view oddNumbers[] = {"0",     "-1",         "1",           "2",
                                           "17",    "0.5",        "1000000",     "2147483647",
                                           "1e308", "1e-300",     "-2147483648", "9223372036854775807",
                                           "3e38",  "4294967296", "-1e308",      "-9223372036854775808"};
// These go in as raw text and are not parsed, so they may be broken JSON or, like "\xff", broken
// UTF-8.
constexpr std::string_view oddTexts[] = {"",
                                         "NaN",
                                         "Infinity",
                                         "|",
                                         ",",
                                         "{0",
                                         "{9}",
                                         "\"",
                                         "\n",
                                         "../../x",
                                         "\xff",
                                         "<color=",
                                         "1e99999999999",
                                         "9999-12-31T23:59:59Z",
                                         "0001-01-01T00:00:00"};
constexpr std::string_view oddValues[] = {"null", "true", "[]", "{}", "[null]", "\"\"", "7"};

} // namespace

std::string Mutator::Damage(std::string text)
{
    change.clear();
    // Seven in eight texts that open like JSON are parsed. One that starts with white space goes
    // to DamageBytes.
    if (Below(8) > 0 && (text.starts_with('{') || text.starts_with('['))) {
        Json value = Json::Parse(text);
        DamageWithin(value);
        return value.Dump();
    }
    return DamageBytes(std::move(text));
}

std::string_view Mutator::OddWord()
{
    return Below(2) ? Pick(oddNumbers) : Pick(oddTexts);
}

std::string Mutator::DamageBytes(std::string text)
{
    const std::size_t at = Below(text.size());
    const std::string_view odd = OddWord();
    // One time in six the count is the whole length. As replace stops at the end of the text, that
    // cuts everything from at onward: "abcdef" with at 2 leaves "ab" and the odd word.
    const std::size_t dropped = Below(6) ? Below(4) : text.size();
    change += fmt::format(" {} bytes from {} become '{}'", dropped, at, odd);
    return text.replace(at, dropped, odd);
}

void Mutator::DamageWithin(Json& value)
{
    // One time in twelve an object or array is replaced as a whole instead of entered; an empty
    // one always is.
    const bool goesDeeper = Below(12) > 0;
    if (goesDeeper && value.IsObject() && !value.AsObject().empty()) {
        Json::Object& members = value.AsObject();
        // Of two members the longer, which has more to damage.
        auto member = members.begin() + Below(members.size());
        if (const auto other = members.begin() + Below(members.size());
            other->second.Dump().size() > member->second.Dump().size())
            member = other;
        change += '.' + member->first;
        if (Below(12) > 0)
            return DamageWithin(member->second);
        change += " is dropped";
        members.erase(member);
    } else if (goesDeeper && value.IsArray() && !value.AsArray().empty()) {
        Json::Array& items = value.AsArray();
        const std::size_t index = Below(items.size());
        change += fmt::format("[{}]", index);
        if (Below(6) > 0)
            return DamageWithin(items[index]);
        const bool doubles = Below(2);
        change += doubles ? " is doubled" : " is dropped";
        if (doubles)
            items.push_back(Json(items[index]));
        else
            items.erase(items.begin() + index);
    } else {
        Replace(value);
    }
}

// A value of the wrong kind is refused at the door, so most keep theirs.
void Mutator::Replace(Json& value)
{
    // Null, objects and arrays have no branch of their own below, so they take an odd value
    // whatever is drawn here.
    const bool keepsKind = Below(8) > 0;
    if (keepsKind && value.IsNumber())
        value = Json::Parse(Pick(oddNumbers));
    else if (keepsKind && value.IsBool())
        value = !value.AsBool();
    else if (keepsKind && value.IsString())
        value = Below(2) ? DamageBytes(value.AsString()) : std::string(OddWord());
    else
        value = Json::Parse(Pick(oddValues));
    change += " = " + value.Dump().substr(0, 80);
}

} // namespace qb
