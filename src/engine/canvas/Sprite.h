#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace qb {

struct SpriteSource;

// The widths of a sprite's rim, which keeps its shape when the sprite is stretched.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// A handle to the picture in assets/sprites/<resource path>.svg: cheap to copy, and valid while the engine runs.
// Its size and border come from the root element (`width`, `height`, and `data-border` with one number or with
// "left top right bottom"); it is rasterised only when drawn, at the size that it has on the screen.
// The empty sprite draws as a plain white rectangle.
class Sprite {
public:
    Sprite() = default;

    // An event scene's path falls back on the main scene's. A missing sprite is reported, and is empty.
    static Sprite Load(std::string_view path);
    static bool Exists(std::string_view path);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    // The path that it was found under.
    std::string_view Path() const;
    Vec2 Size() const;
    SpriteBorder Border() const;
    bool HasBorder() const;
    const SpriteSource* Source() const { return source; }

private:
    explicit Sprite(const SpriteSource* source) : source(source) {}

    const SpriteSource* source = nullptr;
};

} // namespace qb
