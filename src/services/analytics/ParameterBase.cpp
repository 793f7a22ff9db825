#include "services/analytics/ParameterBase.h"

#include "engine/json/Json.h"

namespace qb::analytics {
namespace {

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
Parameter::Parameter(CommonField field) : value(CurrentValue(field)) {}

std::string Parameter::ToJson(std::string_view names, std::initializer_list<Parameter> parameters)
{
    Json object = Json::Object{};
    for (const Parameter& parameter : parameters)
        object.Set(TakeName(names), std::visit([](const auto& value) { return Json(value); }, parameter.value));
    return object.Dump();
}

} // namespace qb::analytics
