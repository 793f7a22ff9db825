#pragma once

#include "engine/canvas/Bitmap.h"
#include "engine/core/Math.h"

#include <map>
#include <string>
#include <string_view>

using PangoContext = struct _PangoContext;
using PangoFont = struct _PangoFont;

namespace qb {

// One shape of one font. It is drawn from a field of distances to its edge, so that a single picture serves every
// size and every width of outline.
struct Glyph {
    // Texels to the font size; text is shaped at this size too.
    static constexpr int em = 48;
    // How far the field reaches outside and inside the edge, in texels.
    static constexpr int reachOutside = 12;
    static constexpr int reachInside = 4;

    // The field, in the alpha channel: 0 at the outer reach, 255 at the inner one.
    Bitmap Rasterise() const;

    PangoFont* font = nullptr;
    unsigned index = 0;
    // The field's rectangle in texels, from the glyph's origin, y up.
    int left = 0, top = 0, width = 0, height = 0;
    // Texels by which its strokes are widened on each side.
    float embolden = 0;
    // Tells this glyph from all others in an atlas.
    std::uint64_t key = 0;
};

// The game's typeface with its fallbacks for the language in use, and every glyph that has been laid out so far.
class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    void SetLanguage(std::string_view tag);
    // Changes whenever texts must be laid out again.
    int Version() const { return version; }
    PangoContext* Context() const { return context; }
    // Null for a glyph with no ink.
    const Glyph* Find(PangoFont* font, unsigned index);

private:
    PangoContext* context;
    std::string language;
    int version = 0;
    std::map<std::pair<PangoFont*, unsigned>, Glyph> glyphs;
};

} // namespace qb
