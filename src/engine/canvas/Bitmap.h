/*
 * Holds pixels row after row without gaps, so that Atlas can upload the bytes as they are.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace qb {

// Premultiplied RGBA pixels, top row first.
struct Bitmap {
    static constexpr int channels = 4;

    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width), height(height), bytes(static_cast<std::size_t>(width) * height * channels)
    {
    }

    // With a width of 10, At(3, 2) is byte (2 * 10 + 3) * 4 = 92.
    std::uint8_t* At(int x, int y) { return bytes.data() + (y * width + x) * channels; }
    const std::uint8_t* At(int x, int y) const { return bytes.data() + (y * width + x) * channels; }

    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;
};

} // namespace qb
