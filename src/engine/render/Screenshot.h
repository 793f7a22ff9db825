#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace qb {

// The pixels of a drawn frame, in rows from the top.
struct Screenshot {
    using Pixel = std::array<std::uint8_t, 4>;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    // Reads the framebuffer that is bound for reading.
    static Screenshot Read(int width, int height);

    // Red, green, blue and alpha, counted from the top left.
    const Pixel& At(int x, int y) const;
    // Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace qb
