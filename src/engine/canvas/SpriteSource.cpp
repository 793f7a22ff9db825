/*
 * Reads SVG files by plain text search, merges the drawings they refer to into one body, and
 * rasterises that body at a requested scale. SpriteSource::Read calls ReadNested, which calls
 * itself for each image tag and lets Placed wrap the result in a group. The key is computed only
 * once the outermost body is complete, so it covers the nested drawings too. Rasterise puts the
 * body into a fresh SVG, has SDL_image draw it, and premultiplies the colours.
 */
#include "engine/canvas/SpriteSource.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace qb {
namespace {

// Ends the recursion when drawings include each other in a circle; the whole drawing then counts
// as absent.
constexpr int deepestNesting = 8;

std::string_view Attribute(std::string_view tag, std::string_view name)
{
    // The leading space keeps `width` from matching the end of a longer name such as `data-width`.
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t at = tag.find(opening);
    if (at == std::string_view::npos)
        return {};
    tag.remove_prefix(at + opening.size());
    return tag.substr(0, tag.find('"'));
}

std::vector<float> Numbers(std::string_view text)
{
    std::vector<float> numbers;
    const char* end = text.data() + text.size();
    // The loop's own step skips one separator after each number, whatever it is. "4 8" gives both
    // numbers, while "48px" gives 48 and stops at the x.
    for (const char* at = text.data(); at < end; ++at) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc{})
            break;
        numbers.push_back(number);
        at = next;
    }
    return numbers;
}

float Number(std::string_view tag, std::string_view name, float otherwise = 0)
{
    const auto numbers = Numbers(Attribute(tag, name));
    return numbers.empty() ? otherwise : numbers.front();
}

SpriteBorder ReadBorder(std::string_view root)
{
    const auto widths = Numbers(Attribute(root, "data-border"));
    if (widths.size() == 4)
        return {widths[0], widths[1], widths[2], widths[3]};
    // Two or three numbers are treated like one: "6 4" makes all four sides 6.
    return widths.empty() ? SpriteBorder{} : SpriteBorder{widths[0], widths[0], widths[0], widths[0]};
}

std::string Placed(const SpriteSource& inner, std::string_view tag)
{
    const Vec2 size{Number(tag, "width", inner.size.x), Number(tag, "height", inner.size.y)};
    // ReadNested lets no size of 0 through, so this division is sound. A drawing 32 wide shown at
    // width 64 gets scale 2, applied before the shift and the tag's own transform.
    const Vec2 scale = size / inner.size;
    return fmt::format(R"svg(<g transform="{} translate({} {}) scale({} {})">{}</g>)svg", Attribute(tag, "transform"),
                       Number(tag, "x"), Number(tag, "y"), scale.x, scale.y, inner.body);
}

std::optional<SpriteSource> ReadNested(const std::filesystem::path& file, int depth)
{
    std::string text = Files::TryRead(file).value_or("");
    // Attribute looks for a space before the name, so attributes on lines of their own need this.
    std::ranges::replace(text, '\n', ' ');
    const std::size_t rootStart = text.find("<svg");
    const std::size_t rootEnd = text.find('>', rootStart);
    const std::size_t bodyEnd = text.rfind("</svg>");
    if (depth > deepestNesting || bodyEnd == std::string::npos || rootEnd >= bodyEnd)
        return std::nullopt;

    const std::string_view root = std::string_view(text).substr(rootStart, rootEnd - rootStart);
    SpriteSource source{.size = {Number(root, "width"), Number(root, "height")},
                        .border = ReadBorder(root),
                        .maxScale = Number(root, "data-max-scale", std::numeric_limits<float>::max())};
    if (source.size.x <= 0 || source.size.y <= 0)
        return std::nullopt;

    // The root's own attributes are the defaults of its shapes, also where it is taken into another drawing.
    source.body = fmt::format("<g{}>{}</g>", root.substr(std::string_view("<svg").size()),
                              text.substr(rootEnd + 1, bodyEnd - rootEnd - 1));
    // The search resumes at the replaced spot. What was put in has had its own images resolved
    // already.
    for (std::size_t at = 0; (at = source.body.find("<image ", at)) != std::string::npos;) {
        const std::string tag = source.body.substr(at, source.body.find('>', at) + 1 - at);
        // The reference is relative to the folder of the file that holds it, not to the outermost
        // drawing. If it cannot be read, the outer drawing fails as well.
        const auto inner = ReadNested((file.parent_path() / Attribute(tag, "href")).lexically_normal(), depth + 1);
        if (!inner)
            return std::nullopt;
        source.body.replace(at, tag.size(), Placed(*inner, tag));
    }
    return source;
}

Bitmap Premultiplied(const SDL_Surface& surface)
{
    Bitmap bitmap(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x, from += Bitmap::channels) {
            std::uint8_t* to = bitmap.At(x, y);
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<std::uint8_t>((from[channel] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    }
    return bitmap;
}

} // namespace

std::optional<SpriteSource> SpriteSource::Read(const std::filesystem::path& file)
{
    auto source = ReadNested(file, 0);
    if (source)
        source->key = std::hash<std::string>{}(source->body);
    return source;
}

Bitmap SpriteSource::Rasterise(float scale) const
{
    // A width of 33 at scale 1.5 is 49.5 and becomes 50 pixels. The body is still scaled by
    // exactly 1.5, so the last half pixel stays blank instead of stretching the picture.
    const Vec2 pixels = glm::ceil(size * scale);
    const std::string svg = fmt::format(
        R"svg(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}"><g transform="scale({2})">{3}</g></svg>)svg",
        pixels.x, pixels.y, scale, body);
    // The stream reads from `svg` without copying it, so the string must outlive the loading.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface) {
        Log::Error("Cannot rasterise the sprite {}: {}", path, IMG_GetError());
        return {1, 1};
    }
    return Premultiplied(*surface);
}

} // namespace qb
