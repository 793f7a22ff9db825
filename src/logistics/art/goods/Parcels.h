#pragma once

#include "engine/scene/Node.h"
#include "logistics/art/lines/LineStyle.h"

namespace qb::art {

constexpr int parcelVariants = 3;

// A line's goods as they arrive, in a variant from 1. It stands on the origin, faces +x and fits a cube of
// floorPlan::parcelSize. Each is also the template "Package/Package_<line>_<variant>".
Node Parcel(LineTheme theme, int line, int variant);

} // namespace qb::art
