#include "engine/canvas/TextLayout.h"

#include "engine/canvas/Fonts.h"
#include "engine/core/Global.h"

#include <pango/pango.h>

#include <algorithm>
#include <memory>

namespace qb {
namespace {

// All in shares of the font size. Lines have one height whichever fonts they use, so that a label sits in the same
// place in every language; only scripts that stack marks above and below get more room between their lines.
constexpr float lineHeight = 1.2f;
constexpr float tallLineAdvance = 1.45f;
constexpr float baselineDepth = 0.95f;

constexpr float fitTolerance = 0.5f;
constexpr int shrinkSteps = 6;
constexpr float unitsPerEm = Glyph::em * PANGO_SCALE;

// A text with its colour tags taken out and kept beside it.
struct TaggedText {
    struct ColorChange {
        int byte;
        std::optional<Color> color;
    };

    std::optional<Color> ColorAt(int byte) const
    {
        std::optional<Color> color;
        for (const ColorChange& change : changes)
            if (change.byte <= byte)
                color = change.color;
        return color;
    }

    std::string plain;
    std::vector<ColorChange> changes;
};

std::optional<Color> ParseColor(std::string_view name)
{
    PangoColor color;
    guint16 alpha = 0;
    if (!pango_color_parse_with_alpha(&color, &alpha, std::string(name).c_str()))
        return std::nullopt;
    constexpr float full = 65535;
    return Color{color.red / full, color.green / full, color.blue / full, alpha / full};
}

TaggedText ParseTags(std::string_view source, bool richText)
{
    constexpr std::string_view opening = "<color=", closing = "</color>";
    TaggedText result;
    if (source.empty())
        return result;
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(source.data(), std::ssize(source)), g_free);

    // The colours that are open, innermost last; kept from call to call, so that its room is not asked for again.
    static thread_local std::vector<std::optional<Color>> open;
    open.assign(1, std::nullopt);
    for (std::string_view text = valid.get(); !text.empty();) {
        const bool opens = richText && text.starts_with(opening) && text.find('>') != std::string_view::npos;
        if (!opens && !(richText && text.starts_with(closing))) {
            result.plain += text.front();
            text.remove_prefix(1);
            continue;
        }
        const std::size_t end = text.find('>');
        if (opens)
            open.push_back(ParseColor(text.substr(opening.size(), end - opening.size())));
        else if (open.size() > 1)
            open.pop_back();
        result.changes.push_back({static_cast<int>(result.plain.size()), open.back()});
        text.remove_prefix(end + 1);
    }
    return result;
}

bool HasTallScript(const std::string& text)
{
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(at));
        if (script == G_UNICODE_SCRIPT_THAI || script == G_UNICODE_SCRIPT_ARABIC)
            return true;
    }
    return false;
}

// Korean is broken between words, as its readers expect, and not between any two syllables as the general rules allow.
void KeepKoreanWordsWhole(PangoLayout* layout, const std::string& text)
{
    PangoAttrList* attributes = nullptr;
    const char* word = nullptr;
    bool isKorean = false;
    for (const char* at = text.c_str();; at = g_utf8_next_char(at)) {
        const gunichar character = *at ? g_utf8_get_char(at) : U' ';
        if (!g_unichar_isspace(character)) {
            word = word ? word : at;
            isKorean |= g_unichar_get_script(character) == G_UNICODE_SCRIPT_HANGUL;
        } else if (word) {
            if (isKorean) {
                PangoAttribute* whole = pango_attr_allow_breaks_new(false);
                whole->start_index = static_cast<guint>(word - text.c_str());
                whole->end_index = static_cast<guint>(at - text.c_str());
                attributes = attributes ? attributes : pango_attr_list_new();
                pango_attr_list_insert(attributes, whole);
            }
            word = nullptr;
            isKorean = false;
        }
        if (!*at)
            break;
    }
    if (attributes) {
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
}

// The Thai word breaker splits words that a word joiner holds together, so each joined word is kept whole. It runs from
// the last break before a joiner to the first break after the word that follows it.
void KeepJoinedWordsWhole(PangoLayout* layout, const std::string& text)
{
    constexpr gunichar wordJoiner = 0x2060;
    if (text.find("\u2060") == std::string::npos)
        return;
    std::vector<int> offsets;
    for (const char* at = text.c_str();; at = g_utf8_next_char(at)) {
        offsets.push_back(static_cast<int>(at - text.c_str()));
        if (!*at)
            break;
    }
    int count = 0;
    const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout, &count);
    const int characters = std::min(count, static_cast<int>(offsets.size())) - 1;
    const PangoAttrList* current = pango_layout_get_attributes(layout);
    PangoAttrList* attributes =
        current ? pango_attr_list_copy(const_cast<PangoAttrList*>(current)) : pango_attr_list_new();
    for (int joiner = 1; joiner + 1 < characters; ++joiner) {
        if (g_utf8_get_char(text.c_str() + offsets[joiner]) != wordJoiner)
            continue;
        int start = joiner - 1;
        while (start > 0 && !breaks[start].is_line_break)
            --start;
        int end = joiner + 2;
        while (end < characters && !breaks[end].is_line_break)
            ++end;
        PangoAttribute* whole = pango_attr_allow_breaks_new(false);
        whole->start_index = static_cast<guint>(offsets[start]);
        whole->end_index = static_cast<guint>(offsets[end]);
        pango_attr_list_insert(attributes, whole);
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

// A text shaped once at the glyphs' own size, which can then be broken into lines for any font size.
class Paragraph {
public:
    Paragraph(std::string_view source, const TextFormat& format)
        : text(ParseTags(source, format.richText)), wraps(format.wrap),
          lineAdvance((HasTallScript(text.plain) ? tallLineAdvance : lineHeight) * format.lineSpacing),
          layout(pango_layout_new(Global<Fonts>().Context()), g_object_unref)
    {
        pango_layout_set_text(layout.get(), text.plain.c_str(), -1);
        KeepKoreanWordsWhole(layout.get(), text.plain);
        KeepJoinedWordsWhole(layout.get(), text.plain);
    }

    // Breaks the lines at `width` and answers the room that they take.
    Vec2 Break(float newFontSize, float width, PangoWrapMode mode)
    {
        constexpr float widestInEms = 10000;
        fontSize = newFontSize;
        const bool limited = wraps && width > 0 && fontSize > 0;
        pango_layout_set_wrap(layout.get(), mode);
        pango_layout_set_width(
            layout.get(),
            limited ? static_cast<int>(std::min((width + fitTolerance) / fontSize, widestInEms) * unitsPerEm) : -1);
        float widest = 0;
        for (int line = 0; line < LineCount(); ++line)
            widest = std::max(widest, LineWidth(line));
        return {widest, LineOffset(LineCount() - 1) + lineHeight * fontSize};
    }

    // The same, cutting words only if one is too long for a line of its own.
    Vec2 BreakToWidth(float newFontSize, float width)
    {
        const Vec2 room = Break(newFontSize, width, PANGO_WRAP_WORD);
        return room.x <= width + 2 * fitTolerance ? room : Break(newFontSize, width, PANGO_WRAP_WORD_CHAR);
    }

    int LineCount() const { return pango_layout_get_line_count(layout.get()); }
    float LineOffset(int line) const { return static_cast<float>(line) * lineAdvance * fontSize; }
    int CharacterCount() const { return pango_layout_get_character_count(layout.get()); }

    float LineWidth(int line) const
    {
        int width = 0;
        for (const GSList* run = Runs(line); run; run = run->next)
            width += pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(run->data)->glyphs);
        return Scaled(width);
    }

    void PlaceGlyphs(int line, Vec2 pen, std::vector<PlacedGlyph>& placed) const
    {
        Fonts& fonts = Global<Fonts>();
        for (const GSList* link = Runs(line); link; link = link->next) {
            const auto& run = *static_cast<PangoGlyphItem*>(link->data);
            for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
                const PangoGlyphInfo& info = run.glyphs->glyphs[i];
                if (const Glyph* glyph = fonts.Find(run.item->analysis.font, info.glyph)) {
                    const int byte = run.item->offset + run.glyphs->log_clusters[i];
                    const Vec2 offset{Scaled(info.geometry.x_offset), -Scaled(info.geometry.y_offset)};
                    const auto character = static_cast<int>(g_utf8_strlen(text.plain.c_str(), byte));
                    placed.push_back({glyph, pen + offset, character, text.ColorAt(byte)});
                }
                pen.x += Scaled(info.geometry.width);
            }
        }
    }

private:
    // From left to right, whatever the direction of reading.
    const GSList* Runs(int line) const { return pango_layout_get_line_readonly(layout.get(), line)->runs; }
    float Scaled(int units) const { return static_cast<float>(units) / unitsPerEm * fontSize; }

    TaggedText text;
    bool wraps;
    float lineAdvance;
    float fontSize = 0;
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout;
};

bool FitsIn(Vec2 size, Vec2 box)
{
    return size.x <= box.x + 2 * fitTolerance && size.y <= box.y + 2 * fitTolerance;
}

// Words stay whole while the size is sought: a smaller text reads better than a broken word. A word that is too
// long for a line even at the smallest size is cut all the same, and then the text need not shrink as far for it.
float LargestFittingSize(Paragraph& paragraph, const TextFormat& format, Vec2 box)
{
    bool cutWords = false;
    const auto fits = [&](float size) {
        return FitsIn(cutWords ? paragraph.BreakToWidth(size, box.x) : paragraph.Break(size, box.x, PANGO_WRAP_WORD),
                      box);
    };
    if (format.minSize <= 0 || format.minSize >= format.size || fits(format.size))
        return format.size;
    cutWords = !fits(format.minSize);
    float small = format.minSize, large = format.size;
    if (cutWords && fits(large))
        return large;
    for (int step = 0; step < shrinkSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

// The share of the spare room that lies before the text: none, half or all.
template <class Alignment>
float LeadingShare(Alignment alignment)
{
    return static_cast<float>(alignment) / 2;
}

} // namespace

bool TextLayout::Set(std::string_view newText, const TextFormat& newFormat, Vec2 newBox)
{
    const int version = Global<Fonts>().Version();
    if (version == languageVersion && newText == text && newFormat == format && newBox == box)
        return false;
    languageVersion = version;
    text = newText;
    format = newFormat;
    box = newBox;

    Paragraph paragraph(text, format);
    fontSize = LargestFittingSize(paragraph, format, box);
    size = paragraph.BreakToWidth(fontSize, box.x);
    characterCount = paragraph.CharacterCount();
    fits = characterCount == 0 || FitsIn(size, box);

    glyphs.clear();
    lines.clear();
    const float top = box.y - (box.y - size.y) * LeadingShare(format.anchor);
    for (int line = 0; line < paragraph.LineCount(); ++line) {
        const float width = paragraph.LineWidth(line), height = lineHeight * fontSize;
        const Vec2 corner{(box.x - width) * LeadingShare(format.align), top - paragraph.LineOffset(line)};
        lines.push_back({corner.x, corner.y - height, width, height});
        paragraph.PlaceGlyphs(line, {corner.x, corner.y - baselineDepth * fontSize}, glyphs);
    }
    return true;
}

Vec2 TextLayout::Measure(std::string_view text, const TextFormat& format, float width)
{
    return Paragraph(text, format).BreakToWidth(format.size, width);
}

std::string TextLayout::StripTags(std::string_view text)
{
    return ParseTags(text, true).plain;
}

int TextLayout::CountCharacters(std::string_view text)
{
    return static_cast<int>(g_utf8_strlen(StripTags(text).c_str(), -1));
}

void TextLayout::SetLanguage(std::string_view language)
{
    Global<Fonts>().SetLanguage(language);
}

} // namespace qb
