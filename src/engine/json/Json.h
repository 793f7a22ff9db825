#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qb {

// Text that is not JSON, or a value of the wrong kind. The message names the field, as in
// "generators[2].id: expected a whole number, found a text".
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem, const std::string& path = {});

    // The same error as seen from the object or array around it; `step` is "name" or "[index]".
    JsonError Within(std::string_view step) const;

private:
    std::string problem;
    std::string path;
};

// A free-form JSON value, for protocols and whatever else has no fixed record. Objects keep their members in the
// order in which they were read or set, and whole numbers are exact over all 64 bits.
//
//     Json reply = Json::Object{{"success", true}, {"data", Json::Array{1, "two"}}};
//     if (reply["code"].IntOr(0) == 403) ...
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    static constexpr size_t maxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool flag);
    template <std::integral T>
    Json(T number) : value(static_cast<int64_t>(number))
    {
    }
    Json(float number);
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    // Throws JsonError for anything but one whole value nested no deeper than maxDepth.
    static Json Parse(std::string_view text);
    // Compact text, without any white space.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInt() const { return std::holds_alternative<int64_t>(value); }
    bool IsNumber() const { return IsInt() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }

    // These throw JsonError for a value of another kind. 3.0 counts as a whole number, 3.5 does not.
    bool AsBool() const;
    int64_t AsInt() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;
    Array& AsArray();
    Object& AsObject();

    // These give the fallback for a value of another kind.
    bool BoolOr(bool fallback) const;
    int64_t IntOr(int64_t fallback) const;
    std::string StringOr(std::string_view fallback) const;

    // Null when this is no object or has no such member. Where a name occurs twice, the last one counts.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    // The member, or the JSON value null when Find finds none, so that look-ups can be chained.
    const Json& operator[](std::string_view name) const;

    // Replaces the member in its place or appends it, and returns it. Null turns into an object first.
    Json& Set(std::string_view name, Json member);
    void Erase(std::string_view name);
    // Null turns into an array first.
    void Push(Json item);

    bool operator==(const Json& other) const;

private:
    friend class JsonReader;

    JsonError Expected(std::string_view kind) const;

    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> value;
};

} // namespace qb
