#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

struct Glyph;

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

// What decides where a text's glyphs go. Colours and outlines are a matter of drawing: see TextPaint.
struct TextFormat {
    float size = 36;
    // The text shrinks as far as this to fit its box; 0 keeps its size.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    TextAnchor anchor = TextAnchor::Middle;
    bool wrap = true;
    // Whether <color=#rrggbb>...</color> colours the text or is shown as it stands.
    bool richText = true;
    float lineSpacing = 1;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    // Its origin on the baseline.
    Vec2 position;
    // The index of its character in reading order, not counting tags.
    int character = 0;
    std::optional<Color> color;
};

// A text shaped, broken into lines and placed in a box, in any script and direction. Positions are measured from the
// box's lower left corner, y up. It needs no graphics context.
class TextLayout {
public:
    // Lays the text out, unless it, the format, the box and the language are what they were. Tells whether it did.
    bool Set(std::string_view text, const TextFormat& format, Vec2 box);

    // The room that a text takes at its full size, wrapped at `width` if the format wraps and the width is above 0.
    static Vec2 Measure(std::string_view text, const TextFormat& format, float width = 0);
    // The text without its colour tags, and the number of characters in that.
    static std::string StripTags(std::string_view text);
    static int CountCharacters(std::string_view text);

    // Takes a tag such as "ja" or "zh-TW". It picks the face for the characters that East Asian scripts share.
    static void SetLanguage(std::string_view language);

    std::span<const PlacedGlyph> Glyphs() const { return glyphs; }
    std::span<const Rect> Lines() const { return lines; }
    Vec2 Size() const { return size; }
    // The size after shrinking.
    float FontSize() const { return fontSize; }
    int CharacterCount() const { return characterCount; }
    // False when the text sticks out of its box even at its smallest size.
    bool Fits() const { return fits; }

private:
    std::string text;
    TextFormat format;
    Vec2 box;
    int languageVersion = -1;

    std::vector<PlacedGlyph> glyphs;
    std::vector<Rect> lines;
    Vec2 size;
    float fontSize = 0;
    int characterCount = 0;
    bool fits = true;
};

} // namespace qb
