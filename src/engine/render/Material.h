#pragma once

#include "engine/core/Math.h"

namespace qb {

// How one object shows its mesh. Each renderer has its own, and changing it costs nothing.
struct Material {
    // Multiplies the whole mesh. With alpha below 1 the object is see-through and casts no shadow.
    Color color{1, 1, 1, 1};
    // Multiplies only the shapes that were made Tinted.
    Color tint{1, 1, 1, 1};
    // Striped and Checked shapes repeat `textureTiling` times in each of their periods. `textureOffset` counts
    // periods, and as it grows the pattern runs backwards along its axis. Stripes heed only x.
    Vec2 textureTiling{1, 1};
    Vec2 textureOffset{0, 0};
    // The share of a period that the darker band takes.
    float lineSize = 0.5f;
    bool castsShadow = true;

    bool operator==(const Material&) const = default;
};

} // namespace qb
