#include "engine/json/JsonWriter.h"

#include "engine/json/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>

namespace qb {
namespace {

bool NeedsNoEscape(unsigned char byte)
{
    return byte >= ' ' && byte < 0x80 && byte != '"' && byte != '\\';
}

// How many bytes at the start of the text need no escape. Eight at a time, as nearly every text that a record holds is
// plain: a word has such a byte when one of its bytes is a control, is not ASCII, or is a quote or a backslash.
size_t PlainLength(std::string_view text)
{
    constexpr uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
    const auto hasZeroByte = [](uint64_t word) { return (word - ones) & ~word & highs; };
    size_t plain = 0;
    for (; plain + 8 <= text.size(); plain += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + plain, 8);
        // A byte below 0x20 or at 0x80 and above shows in the high bit of (byte - 0x20) or of the byte itself.
        const uint64_t special = ((word - ones * ' ') | word) & highs;
        if (special | hasZeroByte(word ^ (ones * '"')) | hasZeroByte(word ^ (ones * '\\')))
            break;
    }
    while (plain < text.size() && NeedsNoEscape(text[plain]))
        ++plain;
    return plain;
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
    if (!std::exchange(opened, false))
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
        const size_t plain = PlainLength(value);
        text.append(value.data(), plain);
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
    opened = true;
}

void JsonWriter::EndArray()
{
    text += ']';
    opened = false;
}

void JsonWriter::BeginObject()
{
    Separate();
    text += '{';
    opened = true;
}

void JsonWriter::Key(std::string_view name)
{
    String(name);
    text += ':';
    opened = true;
}

void JsonWriter::EndObject()
{
    text += '}';
    opened = false;
}

} // namespace qb
