#pragma once

#include "engine/core/Math.h"

namespace qb {

// The light and the backdrop of the scene, which a scene may set for its own time of day: Global<Lighting>().
// A face that looks up gets `sky` plus `sun`, and the defaults add up to white, so that it shows its paint exactly.
struct Lighting {
    // The way that the sunlight travels; it must point downwards.
    Vec3 direction{0.50f, -0.82f, -0.27f};
    Color sun{0.27f, 0.23f, 0.14f, 1};
    // The light in the shade, from above and thrown back by the ground.
    Color sky{0.73f, 0.77f, 0.86f, 1};
    Color bounce{0.72f, 0.72f, 0.75f, 1};
    // Shows where nothing is drawn.
    Color background{0.13f, 0.19f, 0.29f, 1};
};

} // namespace qb
