/*
 * Sets up a Pango context for the language in use, keeps a measured record of each glyph asked
 * for, and turns such a record into a bitmap of distances to the glyph's edge. Fonts::Find
 * measures a glyph on its first request and keeps the record as long as the Fonts object lives.
 * Glyph::Rasterise draws the glyph finely with Cairo, finds the squared distances to ink and to
 * blank, and packs the difference of their roots into alpha. Both halves rely on one em size,
 * which SetLanguage asks of Pango.
 */
#include "engine/canvas/Fonts.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

// Glyphs are drawn this much finer than their fields, which keeps large text free of wobble.
constexpr int oversampling = 3;
// Stands for no edge found yet. It is finite because Crossing subtracts such values, and infinity
// minus infinity would be NaN.
constexpr float faraway = 1e9f;

constexpr std::string_view mainFamily = "Quicksand";
// Its bold is lighter than that of the fallbacks, and would look thin beside them.
constexpr float mainFamilyEmbolden = 0.45f;

// Whatever is not Japanese, Korean or traditional Chinese, English included, gets the simplified
// Chinese face.
std::string_view EastAsianFace(PangoLanguage* language)
{
    if (pango_language_matches(language, "ja"))
        return "JP";
    if (pango_language_matches(language, "ko"))
        return "KR";
    return pango_language_matches(language, "zh-tw;zh-hk;zh-hant") ? "TC" : "SC";
}

// Turns squared distances along single rows or columns into the least over the whole of each, by the lower envelope
// of parabolas (Felzenszwalb and Huttenlocher).
class DistanceSweep {
public:
    explicit DistanceSweep(int longest) : values(longest), bounds(longest + 1), apexes(longest) {}

    void Run(float* cells, int count, int stride)
    {
        // The input is copied first, since results overwrite the cells while later ones still need
        // the old values.
        for (int i = 0; i < count; ++i)
            values[i] = cells[i * stride];
        apexes[0] = 0;
        bounds[0] = -faraway;
        bounds[1] = faraway;
        for (int i = 1, last = 0; i < count; ++i) {
            // A parabola that the new one undercuts before its own piece begins is nowhere the
            // lowest, and is dropped. With values 4 and 0 the crossing is (0 - 4 + 1) / 2 = -1.5,
            // so the second rules both cells and the first becomes 0 + 1 = 1.
            while (last > 0 && Crossing(i, apexes[last]) <= bounds[last])
                --last;
            bounds[last + 1] = Crossing(i, apexes[last]);
            apexes[++last] = i;
            bounds[last + 1] = faraway;
        }
        for (int i = 0, piece = 0; i < count; ++i) {
            // Pieces only move forward as i grows, and the closing bound of faraway ends the
            // search.
            while (bounds[piece + 1] < static_cast<float>(i))
                ++piece;
            const int apex = apexes[piece];
            cells[i * stride] = values[apex] + static_cast<float>((i - apex) * (i - apex));
        }
    }

private:
    float Crossing(int a, int b) const
    {
        return (values[a] - values[b] + static_cast<float>(a * a - b * b)) / static_cast<float>(2 * (a - b));
    }

    std::vector<float> values, bounds;
    std::vector<int> apexes;
};

// Each pixel's squared distance to the ink, or to the blank. A partly covered pixel holds the edge within itself.
std::vector<float> SquaredDistances(cairo_surface_t* mask, bool toInk)
{
    const int width = cairo_image_surface_get_width(mask), height = cairo_image_surface_get_height(mask);
    const int pitch = cairo_image_surface_get_stride(mask);
    const std::uint8_t* pixels = cairo_image_surface_get_data(mask);

    std::vector<float> cells(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int covered = toInk ? pixels[y * pitch + x] : 255 - pixels[y * pitch + x];
            // The edge is taken to lie 0.5 minus the coverage from the pixel's centre: 51 of 255
            // is 0.2, which leaves 0.3 and a square of 0.09. From half covered on, the gap is 0.
            const float gap = std::max(0.f, 0.5f - static_cast<float>(covered) / 255);
            cells[y * width + x] = covered == 0 ? faraway : gap * gap;
        }
    }
    DistanceSweep sweep(std::max(width, height));
    for (int x = 0; x < width; ++x)
        sweep.Run(&cells[x], height, width);
    // Only the rows through texel centres are finished (1, 4, 7 and so on), as Rasterise reads no
    // others. The rest hold distances along their columns alone.
    for (int y = oversampling / 2; y < height; y += oversampling)
        sweep.Run(&cells[y * width], width, 1);
    return cells;
}

cairo_surface_t* DrawMask(const Glyph& glyph)
{
    cairo_surface_t* mask =
        cairo_image_surface_create(CAIRO_FORMAT_A8, glyph.width * oversampling, glyph.height * oversampling);
    cairo_t* pen = cairo_create(mask);
    cairo_scale(pen, oversampling, oversampling);
    cairo_set_scaled_font(pen, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(glyph.font)));
    const cairo_glyph_t shape{glyph.index, static_cast<double>(-glyph.left), static_cast<double>(glyph.top)};
    cairo_glyph_path(pen, &shape, 1);
    cairo_fill(pen);
    cairo_destroy(pen);
    // Cairo must finish pending drawing before the pixels are read directly.
    cairo_surface_flush(mask);
    return mask;
}

// A glyph without ink keeps a width of 0, which Find answers with null.
Glyph Describe(PangoFont* font, unsigned index)
{
    Glyph glyph{.font = font, .index = index};
    PangoRectangle ink;
    pango_font_get_glyph_extents(font, index, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0)
        return glyph;
    pango_extents_to_pixels(&ink, nullptr);
    // Ink at x 2 that is 20 wide gives left -10 and width 44, so the field has 12 texels to spare
    // on both sides.
    glyph.left = ink.x - Glyph::reachOutside;
    glyph.top = -ink.y + Glyph::reachOutside;
    glyph.width = ink.width + 2 * Glyph::reachOutside;
    glyph.height = ink.height + 2 * Glyph::reachOutside;

    PangoFontDescription* face = pango_font_describe(font);
    const std::string_view family = pango_font_description_get_family(face);
    glyph.embolden = family == mainFamily ? mainFamilyEmbolden : 0;
    // Built from the family name and not the font's address, so another font object of that family
    // gives the same key. The name belongs to `face`, which must be freed only afterwards.
    glyph.key = std::hash<std::string>{}(fmt::format("{}#{}", family, index));
    pango_font_description_free(face);
    return glyph;
}

} // namespace

Bitmap Glyph::Rasterise() const
{
    cairo_surface_t* mask = DrawMask(*this);
    const std::vector<float> outside = SquaredDistances(mask, true), inside = SquaredDistances(mask, false);
    cairo_surface_destroy(mask);

    Bitmap field(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The middle of the texel's 3 by 3 block: for x 2, y 1 and width 10 it is row 4,
            // column 7, or 4 * 30 + 7 = 127.
            const int centre = ((y * oversampling + oversampling / 2) * width + x) * oversampling + oversampling / 2;
            const float distance = (std::sqrt(outside[centre]) - std::sqrt(inside[centre])) / oversampling - embolden;
            // Distance is positive outside the edge. An edge without emboldening gives 12 / 16 =
            // 0.75, stored as 191.
            const float level = std::clamp((reachOutside - distance) / (reachOutside + reachInside), 0.f, 1.f);
            field.At(x, y)[3] = static_cast<std::uint8_t>(std::lround(level * 255));
        }
    }
    return field;
}

Fonts::Fonts() : context(pango_font_map_create_context(pango_cairo_font_map_get_default()))
{
    // Text is scaled after shaping, so nothing may be fitted to a pixel grid.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    // The stored language is still empty here, so this call is not skipped and the context gets
    // its fonts.
    SetLanguage("en");
}

Fonts::~Fonts()
{
    for (auto& [key, glyph] : glyphs)
        g_object_unref(glyph.font);
    g_object_unref(context);
}

void Fonts::SetLanguage(std::string_view tag)
{
    if (tag == language)
        return;
    language = tag;
    // TextLayout::Set compares this number to notice that its text must be shaped anew. Glyphs
    // found earlier stay in the map, so pointers to them remain good.
    ++version;

    PangoLanguage* chosen = pango_language_from_string(language.c_str());
    const std::string families =
        fmt::format("{},Noto Sans,Noto Sans Arabic,Noto Sans Thai,Noto Sans CJK {}", mainFamily, EastAsianFace(chosen));
    PangoFontDescription* face = pango_font_description_new();
    pango_font_description_set_family(face, families.c_str());
    pango_font_description_set_weight(face, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(face, Glyph::em * PANGO_SCALE);
    pango_context_set_font_description(context, face);
    pango_font_description_free(face);
    pango_context_set_language(context, chosen);
}

const Glyph* Fonts::Find(PangoFont* font, unsigned index)
{
    if (!font || index == PANGO_GLYPH_EMPTY || (index & PANGO_GLYPH_UNKNOWN_FLAG))
        return nullptr;
    const auto [entry, added] = glyphs.try_emplace({font, index});
    // The reference keeps the font alive, and so its address, which is half of the map's key,
    // cannot pass to another font. The destructor gives it back.
    if (added)
        entry->second = Describe(static_cast<PangoFont*>(g_object_ref(font)), index);
    return entry->second.width > 0 ? &entry->second : nullptr;
}

} // namespace qb
