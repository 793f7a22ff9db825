#pragma once

#include "engine/canvas/Bitmap.h"
#include "engine/canvas/Sprite.h"

#include <filesystem>
#include <optional>

namespace qb {

// The drawing behind a sprite. It may take in other drawings with
// <image href="../Icons/gem.svg" x y width height transform/>, so that each is drawn once however many pictures show
// it.
struct SpriteSource {
    // Empty when the file is absent or is no drawing with a size.
    static std::optional<SpriteSource> Read(const std::filesystem::path& file);

    // `scale` is in pixels to a unit. The bitmap is rounded up to whole pixels, to the right and downward.
    Bitmap Rasterise(float scale) const;

    std::string path;
    Vec2 size;
    SpriteBorder border;
    // From `data-max-scale`: a soft picture gains nothing from more pixels to a unit than this.
    float maxScale = 0;
    // What lies inside the root element, with the other drawings put in.
    std::string body;
    // Tells this drawing from all others in an atlas.
    std::uint64_t key = 0;
};

} // namespace qb
