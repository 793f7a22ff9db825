/*
 * Does the part of the mapping that needs no templates. ReadRecord and WriteRecord walk a record's
 * list of names in step with its type-erased fields, so both must agree in number and order.
 * Errors from nested values pass through ReadMember or ReadItem, which put their own place in
 * front.
 */
#include "engine/json/JsonMapper.h"

#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <charconv>

namespace qb::mapping {
namespace {

// Takes the first name off a list such as "id, level, count".
std::string_view TakeName(std::string_view& names)
{
    size_t start = 0;
    while (start < names.size() && (names[start] == ' ' || names[start] == ','))
        ++start;
    size_t end = start;
    while (end < names.size() && names[end] != ',')
        ++end;
    // From "class_, level" this returns "class" and leaves ", level", whose separators the next
    // call skips.
    std::string_view name = names.substr(start, end - start);
    names.remove_prefix(end);
    if (name.ends_with('_'))
        name.remove_suffix(1);
    return name;
}

} // namespace

void ReadRecord(const Json& json, std::string_view names, std::initializer_list<FieldToRead> fields)
{
    // AsObject throws for any other kind, even when the record has no fields.
    if (json.AsObject().empty())
        return;
    for (const FieldToRead& field : fields) {
        // Taken even if the member turns out to be missing, or later fields would get the wrong
        // names.
        const std::string_view name = TakeName(names);
        if (const Json* member = json.Find(name))
            ReadMember(*member, name, field);
    }
}

void WriteRecord(JsonWriter& writer, std::string_view names, std::initializer_list<FieldToWrite> fields)
{
    writer.BeginObject();
    for (const FieldToWrite& field : fields) {
        writer.Key(TakeName(names));
        field.write(writer, field.address);
    }
    writer.EndObject();
}

void ReadMember(const Json& json, std::string_view name, FieldToRead field)
{
    try {
        field.read(json, field.address);
    } catch (const JsonError& error) {
        throw error.Within(name);
    }
}

void ReadItem(const Json& json, size_t index, FieldToRead field)
{
    try {
        field.read(json, field.address);
    } catch (const JsonError& error) {
        throw error.Within(fmt::format("[{}]", index));
    }
}

int64_t ReadInt(const Json& json, int64_t lowest, int64_t highest)
{
    const int64_t number = json.AsInt();
    // The limits are those of the field's type: 300 for a uint8_t throws here instead of wrapping
    // to 44 in the caller's cast.
    if (number < lowest || number > highest)
        throw JsonError(fmt::format("{} is out of range", number));
    return number;
}

double ReadReal(const Json& json)
{
    using Limits = std::numeric_limits<double>;
    // JSON has no literals for these three, so they travel as text. Other texts fall through to
    // AsDouble, which throws.
    if (json.IsString()) {
        if (json.AsString() == "NaN")
            return Limits::quiet_NaN();
        if (json.AsString() == "Infinity")
            return Limits::infinity();
        if (json.AsString() == "-Infinity")
            return -Limits::infinity();
    }
    return json.AsDouble();
}

Json NumberFromKey(const std::string& key)
{
    int64_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key must be used up: "12" gives 12, while "12a", " 12" and an empty key throw.
    if (error != std::errc() || end != key.data() + key.size())
        throw JsonError(fmt::format("the key \"{}\" is not a whole number", key));
    return number;
}

void Read(const Json& json, DateTime& value)
{
    const std::optional<DateTime> date = DateTime::TryParse(json.AsString());
    if (!date)
        throw JsonError("expected a date");
    value = *date;
}

void Write(JsonWriter& writer, const DateTime& value)
{
    std::array<char, DateTime::longestText> room;
    writer.String(value.ToString(room));
}

} // namespace qb::mapping
