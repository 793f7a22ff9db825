/*
 * Takes the frame from OpenGL into memory as rows from the top with opaque alpha, which At then
 * indexes and SavePng hands to SDL_image.
 */
#include "engine/render/Screenshot.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace qb {

Screenshot Screenshot::Read(int width, int height)
{
    Screenshot shot{width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());

    const auto row = [&](int y) { return shot.pixels.begin() + y * width; };
    // OpenGL delivers the bottom row first. Swapping from the outside in turns the picture over
    // without a second buffer: of 5 rows, 0 and 4 change places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    // Blending leaves other values in the alpha channel, but a screen is opaque.
    for (Pixel& pixel : shot.pixels)
        pixel[3] = UINT8_MAX;
    return shot;
}

const Screenshot::Pixel& Screenshot::At(int x, int y) const
{
    if (x < 0 || x >= width || y < 0 || y >= height)
        throw std::out_of_range(fmt::format("({}, {}) lies outside the screenshot", x, y));
    return pixels[y * width + x];
}

void Screenshot::SavePng(const std::filesystem::path& file) const
{
    constexpr int pixelSize = sizeof(Pixel);
    // The surface borrows the vector's memory, so the pixels must stay put until it is freed;
    // SDL_FreeSurface leaves them alone.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 8 * pixelSize,
                                           width * pixelSize, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

} // namespace qb
