/*
 * Holds a JSON value in a variant whose active alternative is its kind. The As functions check the
 * kind and throw through Expected, while the Or functions check it first and fall back. Look-ups
 * and Set share Find, a linear search, since objects are plain vectors of members. Set and Push
 * let a null grow into a container, so a tree can be built from an empty Json.
 */
#include "engine/json/Json.h"

#include "engine/json/JsonWriter.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace qb {
namespace {

// The double that prints as the float does: 0.1f stays 0.1 instead of growing into 0.10000000149011612.
double Widen(float number)
{
    char text[32];
    // to_chars gives the shortest text that reads back as the same float, and that text is then
    // read as a double. It has no terminating zero, so `end` marks where it stops.
    const char* end = std::to_chars(text, text + sizeof text, number).ptr;
    double wide = number;
    std::from_chars(text, end, wide);
    return wide;
}

} // namespace

JsonError::JsonError(const std::string& problem, const std::string& path)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem), problem(problem), path(path)
{
}

// A path grows from the inside out as the error is rethrown: "id" within "[2]" becomes "[2].id",
// and that within "generators" becomes "generators[2].id", with no dot before a bracket.
JsonError JsonError::Within(std::string_view step) const
{
    const bool needsDot = !path.empty() && path.front() != '[';
    return JsonError(problem, fmt::format("{}{}{}", step, needsDot ? "." : "", path));
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : value(flag) {}
Json::Json(float number) : value(Widen(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taken by value, so that a value can be replaced by one of its own members.
Json& Json::operator=(Json other) noexcept
{
    value = std::move(other.value);
    return *this;
}

bool Json::operator==(const Json& other) const
{
    // The variant holds 3 and 3.0 as different alternatives, which would never be equal, so a
    // mixed pair is compared as doubles. Objects are equal only if their members also stand in the
    // same order.
    if (IsNumber() && other.IsNumber() && IsInt() != other.IsInt())
        return AsDouble() == other.AsDouble();
    return value == other.value;
}

std::string Json::Dump() const
{
    JsonWriter writer;
    writer.Value(*this);
    return writer.Take();
}

JsonError Json::Expected(std::string_view kind) const
{
    // Indexed by the variant's alternative, so the order here must follow the declaration of
    // `value`.
    static constexpr std::string_view kinds[] = {"null",   "a boolean", "a whole number", "a number",
                                                 "a text", "an array",  "an object"};
    return JsonError(fmt::format("expected {}, found {}", kind, kinds[value.index()]));
}

bool Json::AsBool() const
{
    if (!IsBool())
        throw Expected("a boolean");
    return std::get<bool>(value);
}

int64_t Json::AsInt() const
{
    if (IsInt())
        return std::get<int64_t>(value);
    const double* number = std::get_if<double>(&value);
    // NaN fails the first comparison, being unequal to itself. Infinity passes it and is stopped
    // by the limit, beyond which the cast to int64_t would be undefined.
    if (!number || *number != std::trunc(*number) || std::abs(*number) >= 0x1p63)
        throw Expected("a whole number");
    return static_cast<int64_t>(*number);
}

double Json::AsDouble() const
{
    if (!IsNumber())
        throw Expected("a number");
    return IsInt() ? static_cast<double>(std::get<int64_t>(value)) : std::get<double>(value);
}

const std::string& Json::AsString() const
{
    if (!IsString())
        throw Expected("a text");
    return std::get<std::string>(value);
}

const Json::Array& Json::AsArray() const
{
    if (!IsArray())
        throw Expected("an array");
    return std::get<Array>(value);
}

const Json::Object& Json::AsObject() const
{
    if (!IsObject())
        throw Expected("an object");
    return std::get<Object>(value);
}

Json::Array& Json::AsArray()
{
    // Shares the check of the const version; casting const away is allowed because this object is
    // not const here.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

Json::Object& Json::AsObject()
{
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

bool Json::BoolOr(bool fallback) const
{
    return IsBool() ? AsBool() : fallback;
}

// Looks at the stored kind alone: a 3.0 held as a double gives the fallback, though AsInt would
// accept it.
int64_t Json::IntOr(int64_t fallback) const
{
    return IsInt() ? AsInt() : fallback;
}

std::string Json::StringOr(std::string_view fallback) const
{
    return IsString() ? AsString() : std::string(fallback);
}

const Json* Json::Find(std::string_view name) const
{
    if (const Object* members = std::get_if<Object>(&value))
        for (auto member = members->rbegin(); member != members->rend(); ++member)
            if (member->first == name)
                return &member->second;
    return nullptr;
}

Json* Json::Find(std::string_view name)
{
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json& Json::operator[](std::string_view name) const
{
    // One shared null outlives every call, so the returned reference never dangles for a missing
    // member.
    static const Json absent;
    const Json* member = Find(name);
    return member ? *member : absent;
}

// Throws for a value that is neither null nor an object. The returned reference points into the
// member vector, so appending or erasing members later can invalidate it.
Json& Json::Set(std::string_view name, Json member)
{
    if (IsNull())
        value.emplace<Object>();
    if (Json* present = Find(name))
        return *present = std::move(member);
    return AsObject().emplace_back(name, std::move(member)).second;
}

void Json::Erase(std::string_view name)
{
    // The name is copied because the view may point into a member that erase_if moves or destroys.
    // Every member of that name goes, not just the last.
    std::erase_if(AsObject(), [name = std::string(name)](const Member& member) { return member.first == name; });
}

void Json::Push(Json item)
{
    if (IsNull())
        value.emplace<Array>();
    AsArray().push_back(std::move(item));
}

} // namespace qb
