#pragma once

#include "engine/render/MeshBuilder.h"
#include "engine/scene/Node.h"

namespace qb::art::scenery {

// A container that is shaped for an aircraft's hold. The number picks its paint.
void AirFreight(MeshBuilder& m, int number);

// The freight tug behind the air hub's far wall, with its dollies, its lane and its shed, in world space.
Node AirCargo();

} // namespace qb::art::scenery
