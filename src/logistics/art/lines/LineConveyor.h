#pragma once

#include "engine/scene/Node.h"
#include "logistics/art/lines/LineStyle.h"

namespace qb::art {

// A line's machine with the belt that runs through it, and the GeneratorConveyor that carries packages down its three
// lanes. It is placed for the middle of a plot.
Node LineConveyor(LineTheme theme, int line, int level);

// The name, among a theme's templates, of the parcel that a line's machine makes of its goods.
std::string PackedParcelName(int line);

} // namespace qb::art
