#pragma once

#include "engine/scene/Node.h"

namespace qb::art {

// For a main centre's scene: one BehaviorController below it for each visitor of the coffee corner.
Node VisitorRounds();

} // namespace qb::art
