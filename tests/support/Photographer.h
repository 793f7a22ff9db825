#pragma once

#include "engine/core/Math.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

#include <string_view>

namespace qb {

// Takes pictures of the running engine with no display, for tests to check and for people to look at.
//
//     Photographer photographer;
//     photographer.Aim({47, 0, 53}, 12);
//     photographer.Shoot("presorter"); // build/release/shots/presorter.png
class Photographer {
public:
    // Moves the main camera, at its height and angle, to have the point in the middle of a view of this size.
    static void Aim(Vec3 point, float orthographicSize);

    // Draws a frame at the engine's screen size. With a name, it is also saved in "shots" beside the test program.
    Screenshot Shoot(std::string_view name = {});

    // Of the last frame.
    RenderStats Stats() const { return stats; }

private:
    GlContext context;
    Renderer renderer{context};
    RenderStats stats;
};

} // namespace qb
