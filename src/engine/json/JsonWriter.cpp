#include "engine/json/JsonWriter.h"

#include "engine/json/Json.h"

#include <fmt/format.h>

#include <cmath>

namespace qb {
namespace {

bool NeedsNoEscape(unsigned char byte)
{
    return byte >= ' ' && byte < 0x80 && byte != '"' && byte != '\\';
}

// The length of the well-formed multi-byte UTF-8 sequence that the text starts with, or 0.
size_t SequenceLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > text.size())
        return 0;
    char32_t code = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t lowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= lowestOfLength[length] && code <= 0x10FFFF && !isSurrogate ? length : 0;
}

// Appends the first character of `rest`, which is not plain ASCII, and returns the number of bytes that it took.
size_t AppendSpecial(std::string& text, std::string_view rest)
{
    constexpr std::string_view escaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view letters = "\"\\bfnrt";
    if (const size_t at = escaped.find(rest[0]); at != std::string_view::npos) {
        text += {'\\', letters[at]};
    } else if (static_cast<unsigned char>(rest[0]) < ' ') {
        text += fmt::format("\\u{:04x}", static_cast<int>(rest[0]));
    } else if (const size_t length = SequenceLength(rest)) {
        text += rest.substr(0, length);
        return length;
    } else {
        text += "\uFFFD";
    }
    return 1;
}

} // namespace

bool IsUtf8(std::string_view text)
{
    while (!text.empty()) {
        const size_t length = static_cast<unsigned char>(text[0]) < 0x80 ? 1 : SequenceLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

void JsonWriter::Separate()
{
    if (!text.empty() && text.back() != ':' && text.back() != '[' && text.back() != '{')
        text += ',';
}

void JsonWriter::Null()
{
    Separate();
    text += "null";
}

void JsonWriter::Bool(bool flag)
{
    Separate();
    text += flag ? "true" : "false";
}

void JsonWriter::Int(int64_t number)
{
    Separate();
    const fmt::format_int digits(number);
    text.append(digits.data(), digits.size());
}

template <class Real>
void JsonWriter::Number(Real number)
{
    if (!std::isfinite(number))
        return String(std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity");
    Separate();
    fmt::format_to(std::back_inserter(text), "{}", number);
}

void JsonWriter::Float(float number)
{
    Number(number);
}

void JsonWriter::Double(double number)
{
    Number(number);
}

void JsonWriter::String(std::string_view value)
{
    Separate();
    text += '"';
    while (!value.empty()) {
        size_t plain = 0;
        while (plain < value.size() && NeedsNoEscape(value[plain]))
            ++plain;
        text += value.substr(0, plain);
        value.remove_prefix(plain);
        if (!value.empty())
            value.remove_prefix(AppendSpecial(text, value));
    }
    text += '"';
}

void JsonWriter::Value(const Json& value)
{
    if (value.IsObject()) {
        BeginObject();
        for (const auto& [name, member] : value.AsObject()) {
            Key(name);
            Value(member);
        }
        EndObject();
    } else if (value.IsArray()) {
        BeginArray();
        for (const Json& item : value.AsArray())
            Value(item);
        EndArray();
    } else if (value.IsString()) {
        String(value.AsString());
    } else if (value.IsInt()) {
        Int(value.AsInt());
    } else if (value.IsNumber()) {
        Double(value.AsDouble());
    } else if (value.IsBool()) {
        Bool(value.AsBool());
    } else {
        Null();
    }
}

void JsonWriter::BeginArray()
{
    Separate();
    text += '[';
}

void JsonWriter::EndArray()
{
    text += ']';
}

void JsonWriter::BeginObject()
{
    Separate();
    text += '{';
}

void JsonWriter::Key(std::string_view name)
{
    String(name);
    text += ':';
}

void JsonWriter::EndObject()
{
    text += '}';
}

} // namespace qb
