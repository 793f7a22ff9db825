#pragma once

#include "logistics/art/lines/Person.h"

namespace qb::art {

// A member of a line's crew: a Person with its clips, its effects and its GeneratorWorker.
Node Worker(const PersonLook& look);

} // namespace qb::art
