#pragma once

#include "engine/canvas/DrawList.h"
#include "engine/render/Gl.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace qb {

struct Bitmap;

// The one texture that sprites and glyphs are rasterised into when they are first drawn. It is filled in shelves and
// never tidied: when it is full, its owner draws what it has and clears it.
class Atlas {
public:
    // Where a picture's own coordinates, (0, 0) at its lower left, lie in the texture.
    struct Region {
        Vec2 origin, extent;
    };

    explicit Atlas(int size);

    void Bind() const;
    // Needs the texture bound. Empty when there is no room left for the run's picture.
    std::optional<Region> Find(const DrawList::Run& run);
    void Clear();

private:
    struct Shelf {
        int y, height, used;
    };

    // `content` is how much of the bitmap the picture covers.
    std::optional<Region> Add(std::uint64_t key, const Bitmap& bitmap, Vec2 content);
    std::optional<glm::ivec2> Allocate(int width, int height);
    float RasterScale(const DrawList::Run& run) const;

    int size;
    gl::Texture texture;
    std::vector<Shelf> shelves;
    std::unordered_map<std::uint64_t, Region> regions;
};

} // namespace qb
