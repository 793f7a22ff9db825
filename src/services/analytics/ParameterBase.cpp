/*
 * Turns a record's parameters into one JSON object. The keys arrive as a single string and the
 * values as a list, and the two are paired purely by position, so both must have the same order
 * and length. One ToJson builds a Json object; the other writes directly into a reused string and
 * falls back on the first.
 */
#include "services/analytics/ParameterBase.h"

#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

#include <algorithm>
#include <type_traits>

namespace qb::analytics {
namespace {

// Cuts the next name off the front of `names`, which must still hold one. From "gen_id, from" it
// returns "gen_id" and leaves ", from"; the next call skips the separators and takes the rest.
std::string_view TakeName(std::string_view& names)
{
    constexpr std::string_view separators = ", ";
    names.remove_prefix(names.find_first_not_of(separators));
    const std::string_view name = names.substr(0, names.find_first_of(separators));
    names.remove_prefix(name.size());
    return name;
}

} // namespace

Parameter::Parameter(bool flag) : value(flag) {}
Parameter::Parameter(int number) : value(number) {}
Parameter::Parameter(float number) : value(number) {}
Parameter::Parameter(double number) : value(number) {}
Parameter::Parameter(const Text& text) : value(text ? Value(*text) : Value(nullptr)) {}
// The game is asked here, while the parameter list is being built.
Parameter::Parameter(CommonField field) : value(CurrentValue(field)) {}

std::string Parameter::ToJson(std::string_view names, std::initializer_list<Parameter> parameters)
{
    Json object = Json::Object{};
    for (const Parameter& parameter : parameters)
        object.Set(TakeName(names), std::visit([](const auto& value) { return Json(value); }, parameter.value));
    return object.Dump();
}

void Parameter::ToJson(std::string_view names, std::initializer_list<Parameter> parameters, std::string& text)
{
    // A name given twice keeps its first place and its last value, as in a Json object.
    std::string_view rest = names;
    std::string_view seen[32];
    size_t count = 0;
    for (size_t k = 0; k < parameters.size(); ++k) {
        const std::string_view name = TakeName(rest);
        // Checked before anything is written: a repeated name or a 33rd one leaves the whole
        // record to the Json object, starting again from the untouched `names`.
        if (count == std::size(seen) || std::ranges::find(seen, seen + count, name) != seen + count) {
            text = ToJson(names, parameters);
            return;
        }
        seen[count++] = name;
    }
    // Moving the string in and taking it back lets its storage be reused.
    JsonWriter writer(std::move(text));
    writer.BeginObject();
    for (size_t k = 0; k < count; ++k) {
        writer.Key(seen[k]);
        std::visit(
            [&writer](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>)
                    writer.String(value);
                else
                    writer.Value(Json(value));
            },
            parameters.begin()[k].value);
    }
    writer.EndObject();
    text = writer.Take();
}

} // namespace qb::analytics
