#pragma once

#include "engine/reactive/Step.h"

namespace qb {

class AppCenter;

// The first step of loading: a data folder without room to keep the record stops here, with a notice that says so
// and a retry. Once there is room, the device's stores that could not be read at first are read again, so that what
// the game made up without them is not taken for what they hold.
Routine CheckStorage(AppCenter& app);

} // namespace qb
