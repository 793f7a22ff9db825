/*
 * Packs sprites and glyphs into one texture and remembers where each lies. Find looks a picture up
 * by key; on a miss it rasterises it, and Add reserves a place, uploads the pixels with a rim and
 * stores the region. When Allocate finds no room nothing is stored, so the caller can draw what it
 * has, call Clear and ask again.
 */
#include "engine/canvas/Atlas.h"

#include "engine/canvas/Fonts.h"
#include "engine/canvas/SpriteSource.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace qb {
namespace {

// A sprite is rasterised at the next of these steps above its size on the screen: close enough to stay crisp, and few
// enough that one that grows or shrinks is not rasterised every frame.
constexpr float stepsPerDoubling = 2;
// The sides are in texels. The rim goes round each picture, and shelf heights are multiples of the
// shelf step.
constexpr float smallestSide = 8;
constexpr int largestSide = 1536;
constexpr int rim = 1;
constexpr int shelfStep = 16;

// Repeats the outermost pixels, so that filtering never reaches a neighbour.
Bitmap WithRim(const Bitmap& bitmap)
{
    Bitmap result(bitmap.width + 2 * rim, bitmap.height + 2 * rim);
    for (int y = 0; y < result.height; ++y)
        for (int x = 0; x < result.width; ++x)
            std::copy_n(bitmap.At(std::clamp(x - rim, 0, bitmap.width - 1), std::clamp(y - rim, 0, bitmap.height - 1)),
                        Bitmap::channels, result.At(x, y));
    return result;
}

Bitmap WhitePixel()
{
    Bitmap bitmap(1, 1);
    std::ranges::fill(bitmap.bytes, 255);
    return bitmap;
}

} // namespace

Atlas::Atlas(int wantedSize)
{
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    size = std::min(size, wantedSize);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size, size);
}

void Atlas::Bind() const
{
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
}

std::optional<Atlas::Region> Atlas::Find(const DrawList::Run& run)
{
    const SpriteSource* sprite = run.sprite.Source();
    const float scale = sprite ? RasterScale(run) : 0;
    // The scale's bits are part of a sprite's key, so each raster size has its own entry.
    // RasterScale yields stepped values, which lets nearby sizes share one. Key 0 is the white
    // pixel used for plain colour.
    const std::uint64_t key = run.glyph ? run.glyph->key
                              : sprite  ? sprite->key + std::bit_cast<std::uint32_t>(scale)
                                        : 0;
    if (const auto known = regions.find(key); known != regions.end())
        return known->second;
    if (run.glyph)
        return Add(key, run.glyph->Rasterise(), Vec2(run.glyph->width, run.glyph->height));
    if (sprite)
        return Add(key, sprite->Rasterise(scale), sprite->size * scale);
    return Add(key, WhitePixel(), {1, 1});
}

// The texture's pixels stay, but later pictures overwrite them. Whatever was built on earlier
// regions must be drawn before this.
void Atlas::Clear()
{
    shelves.clear();
    regions.clear();
}

float Atlas::RasterScale(const DrawList::Run& run) const
{
    constexpr float slack = 0.05f;
    const float side = std::max(run.sprite.Size().x, run.sprite.Size().y);
    const float wanted = std::max(smallestSide / side, std::min(run.scale, run.sprite.Source()->maxScale));
    // Steps are a factor of about 1.41 apart: a wanted scale of 1.3 becomes 1.41. The slack lets
    // 1.01 stay at 1, accepting a stretch of under 2 percent rather than a whole step up.
    const float stepped = std::exp2(std::ceil(std::log2(wanted) * stepsPerDoubling - slack) / stepsPerDoubling);
    return std::min(stepped, static_cast<float>(std::min(largestSide, size - 2 * shelfStep)) / side);
}

std::optional<Atlas::Region> Atlas::Add(std::uint64_t key, const Bitmap& bitmap, Vec2 content)
{
    const auto place = Allocate(bitmap.width + 2 * rim, bitmap.height + 2 * rim);
    if (!place)
        return std::nullopt;
    const Bitmap padded = WithRim(bitmap);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, padded.width, padded.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.bytes.data());
    const float texel = 1.f / static_cast<float>(size);
    // Bitmaps start with the top row, so the lower left lies `content.y` rows down and the extent
    // runs back up. For a 10 by 20 picture placed at (0, 0) the origin is texel (1, 21) and the
    // extent (10, -20).
    return regions[key] = {(Vec2(*place + rim) + Vec2{0, content.y}) * texel, Vec2{content.x, -content.y} * texel};
}

std::optional<glm::ivec2> Atlas::Allocate(int width, int height)
{
    // A height of 20 becomes 32 and may go on a shelf of 32 or 48, but no taller, which limits the
    // wasted space. If none has room, a new shelf opens above the last one.
    height = (height + shelfStep - 1) / shelfStep * shelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= height * 3 / 2 && candidate.used + width <= size;
    });
    if (shelf == shelves.end()) {
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (y + height > size || width > size)
            return std::nullopt;
        shelf = shelves.insert(shelves.end(), {y, height, 0});
    }
    shelf->used += width;
    return glm::ivec2{shelf->used - width, shelf->y};
}

} // namespace qb
