#pragma once

#include "engine/scene/Node.h"
#include "logistics/art/lines/LineStyle.h"

namespace qb::art {

// All that takes packages out of a hall with this many lines, in world space: the raisers' routes, the loading bay at
// the far end and the lift van's way past it. The object has the RaiserManager for the scene view.
Node Dispatch(int lines, LineTheme theme = LineTheme::Main);

} // namespace qb::art
