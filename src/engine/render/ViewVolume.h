#pragma once

#include "engine/core/Math.h"

namespace qb {

// The box of the world that the camera, or the sun, looks through.
struct ViewVolume {
    // Takes the box to -1..1 on every axis, with z growing away from the viewer.
    Mat4 worldToClip;
    Vec3 forward;
};

} // namespace qb
