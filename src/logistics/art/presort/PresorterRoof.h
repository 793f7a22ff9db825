#pragma once

#include "engine/scene/Node.h"
#include "logistics/art/presort/PresortStyle.h"

namespace qb::art {

// What stands on the presorter's house: more with every grade, or an event's finery. Its child "Spinner" is to be
// turned about y.
Node PresorterRoof(PresortStyle style);

} // namespace qb::art
