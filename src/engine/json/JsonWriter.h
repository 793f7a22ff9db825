#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace qb {

class Json;

// Whether a text is UTF-8 throughout, so that a writer's string reads back as the very same text.
bool IsUtf8(std::string_view text);

// Writes compact JSON straight into a text and places the commas. Whatever it is given, the result can be read
// again: bytes that are not UTF-8 become U+FFFD, and numbers that are not finite become the texts "NaN",
// "Infinity" and "-Infinity".
class JsonWriter {
public:
    JsonWriter() = default;
    // Writes into the room of `room`, whose text is dropped, so that a text written again and again costs no trip to
    // the heap once it has grown.
    explicit JsonWriter(std::string room) : text(std::move(room)) { text.clear(); }

    void Null();
    void Bool(bool flag);
    void Int(int64_t number);
    void Float(float number);
    void Double(double number);
    void String(std::string_view value);
    void Value(const Json& value);

    void BeginArray();
    void EndArray();
    void BeginObject();
    void Key(std::string_view name);
    void EndObject();

    // The text so far; the writer starts again from nothing.
    std::string Take()
    {
        opened = true;
        return std::exchange(text, {});
    }

private:
    void Separate();
    template <class Real>
    void Number(Real number);

    std::string text;
    // Whether the text is empty or ends where a value needs no comma before it: after '[', '{' or a key.
    bool opened = true;
};

} // namespace qb
