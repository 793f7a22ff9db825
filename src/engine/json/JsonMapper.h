#pragma once

#include "engine/json/Json.h"
#include "engine/json/JsonFields.h"
#include "engine/json/JsonWriter.h"

#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

// JSON by field name. A value may be a bool, a whole number, float, double, std::string, an enumeration (stored as
// its number), a DateTime, Vec2, Vec3 or Json, a record (see JSON_FIELDS), or an optional, unique_ptr, shared_ptr,
// vector or map (with whole-number, enumeration or text keys) of those.
//
// On reading, members that name no field are ignored and fields without a member keep their defaults. Null reads as
// an empty text, list or map, and only an empty optional or pointer is written as null. A value of the wrong kind
// throws a JsonError that names the field.

namespace qb {

class DateTime;

namespace mapping {

template <class T>
void Read(const Json& json, T& value);
template <class T>
void Write(JsonWriter& writer, const T& value);
void Read(const Json& json, DateTime& value);
void Write(JsonWriter& writer, const DateTime& value);

// Fields are handed over with their types erased, so that a record costs the compiler no more than one small array.
struct FieldToRead {
    void* address;
    void (*read)(const Json&, void*);
};
struct FieldToWrite {
    const void* address;
    void (*write)(JsonWriter&, const void*);
};

template <class T>
void ReadErased(const Json& json, void* address)
{
    Read(json, *static_cast<T*>(address));
}

template <class T>
void WriteErased(JsonWriter& writer, const void* address)
{
    Write(writer, *static_cast<const T*>(address));
}

void ReadRecord(const Json& json, std::string_view names, std::initializer_list<FieldToRead> fields);
void WriteRecord(JsonWriter& writer, std::string_view names, std::initializer_list<FieldToWrite> fields);
// Reads a member or an item, adding its place to any error.
void ReadMember(const Json& json, std::string_view name, FieldToRead field);
void ReadItem(const Json& json, size_t index, FieldToRead field);
int64_t ReadInt(const Json& json, int64_t lowest, int64_t highest);
double ReadReal(const Json& json);
Json NumberFromKey(const std::string& key);

struct RecordReader {
    const Json& json;
    template <class... Fields>
    void operator()(std::string_view names, Fields&... fields) const
    {
        ReadRecord(json, names, {FieldToRead{&fields, &ReadErased<Fields>}...});
    }
};

struct RecordWriter {
    JsonWriter& writer;
    template <class... Fields>
    void operator()(std::string_view names, const Fields&... fields) const
    {
        WriteRecord(writer, names, {FieldToWrite{&fields, &WriteErased<Fields>}...});
    }
};

template <class T>
concept Record = requires(T record, RecordReader reader)
{
    record.VisitJsonFields(reader);
};
template <class T>
concept Map = requires
{
    typename T::mapped_type;
};
template <class T>
concept List = requires(T list)
{
    list.emplace_back();
};
template <class T>
concept Nullable = requires(T holder)
{
    holder.reset();
};

template <class T, class Visitor>
void VisitFields(T& record, const Visitor& visitor)
{
    if constexpr (Record<T>)
        record.VisitJsonFields(visitor);
    else if constexpr (requires { record.z; })
        visitor("x, y, z", record.x, record.y, record.z);
    else if constexpr (requires { record.y; })
        visitor("x, y", record.x, record.y);
    else
        static_assert(Record<T>, "this type needs JSON_FIELDS");
}

template <Map T>
void ReadMap(const Json& json, T& map)
{
    for (const auto& [name, member] : json.AsObject()) {
        typename T::key_type key{};
        if constexpr (std::is_same_v<decltype(key), std::string>)
            key = name;
        else
            Read(NumberFromKey(name), key);
        ReadMember(member, name, {&map[key], &ReadErased<typename T::mapped_type>});
    }
}

template <Map T>
void WriteMap(JsonWriter& writer, const T& map)
{
    writer.BeginObject();
    for (const auto& [key, member] : map) {
        if constexpr (std::is_same_v<typename T::key_type, std::string>)
            writer.Key(key);
        else
            writer.Key(std::to_string(static_cast<int64_t>(key)));
        Write(writer, member);
    }
    writer.EndObject();
}

template <class T>
void Read(const Json& json, T& value)
{
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        constexpr int64_t highest = sizeof(T) < sizeof(int64_t) ? std::numeric_limits<T>::max() : INT64_MAX;
        value = static_cast<T>(ReadInt(json, std::numeric_limits<T>::min(), highest));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(ReadReal(json));
    } else if (json.IsNull()) {
        value = T();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString();
    } else if constexpr (Map<T>) {
        value.clear();
        ReadMap(json, value);
    } else if constexpr (List<T>) {
        value.clear();
        for (const Json& item : json.AsArray()) {
            typename T::value_type element{};
            ReadItem(item, value.size(), {&element, &ReadErased<typename T::value_type>});
            value.push_back(std::move(element));
        }
    } else if constexpr (requires { typename T::element_type; }) {
        value = std::make_unique<typename T::element_type>();
        Read(json, *value);
    } else if constexpr (Nullable<T>) {
        value = typename T::value_type();
        Read(json, *value);
    } else {
        VisitFields(value, RecordReader{json});
    }
}

template <class T>
void Write(JsonWriter& writer, const T& value)
{
    if constexpr (std::is_same_v<T, Json>) {
        writer.Value(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        writer.Int(static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.Double(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        writer.String(value);
    } else if constexpr (Map<T>) {
        WriteMap(writer, value);
    } else if constexpr (List<T>) {
        writer.BeginArray();
        for (const auto& item : value)
            Write(writer, item);
        writer.EndArray();
    } else if constexpr (Nullable<T>) {
        value ? Write(writer, *value) : writer.Null();
    } else {
        // One list of fields serves both directions; the writer only looks.
        VisitFields(const_cast<T&>(value), RecordWriter{writer});
    }
}

} // namespace mapping

// A whole value of null is an error unless T is an optional or a pointer.
template <class T>
T FromJsonValue(const Json& json)
{
    if (json.IsNull() && !mapping::Nullable<T> && !std::is_same_v<T, Json>)
        throw JsonError("expected a value, found null");
    T value{};
    mapping::Read(json, value);
    return value;
}

template <class T>
T FromJson(std::string_view text)
{
    return FromJsonValue<T>(Json::Parse(text));
}

template <class T>
std::string ToJson(const T& value)
{
    JsonWriter writer;
    mapping::Write(writer, value);
    return writer.Take();
}

// The same, into the room of `text`.
template <class T>
void ToJson(const T& value, std::string& text)
{
    JsonWriter writer(std::move(text));
    mapping::Write(writer, value);
    text = writer.Take();
}

template <class T>
Json ToJsonValue(const T& value)
{
    return Json::Parse(ToJson(value));
}

} // namespace qb
