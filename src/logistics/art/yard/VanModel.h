#pragma once

#include "engine/scene/Node.h"

namespace qb::art {

// A van facing +x, for an object that also has a FleetVan. Its wheels turn as it moves, and it takes one of several
// liveries. Clips move "Body" on its springs and, below that, "DoorLeft", "DoorRight", "BrakeLamps" and "ReverseLamps".
Node VanModel();

// The presents on the roof of a van with extra cargo, to go below "Body". Clips move "Load".
Node ExtraCargoModel();

} // namespace qb::art
