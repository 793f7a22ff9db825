#pragma once

#include "core/ports/MapView.h"

namespace qb {

// Puts the map's arrow over an item and highlights it.
inline void PointAtMapItem(const std::string& name)
{
    // The presorter's item takes in its belts, so the machine stands away from the item's origin.
    const Vec3 offset = name == "PresortingMachine" ? Vec3(-20, 0, -20) : Vec3(0);
    MapView::Get().SelectArrowMapItem(name, offset, true);
}

} // namespace qb
