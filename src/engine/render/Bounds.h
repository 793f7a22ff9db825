#pragma once

#include "engine/core/Math.h"

namespace qb {

// A box along the axes. It starts empty and grows around what it is given.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Include(Vec3 point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

} // namespace qb
