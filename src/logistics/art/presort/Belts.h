#pragma once

#include "logistics/art/presort/PresortStyle.h"

// The models of the presorter's belts, in world space. A surface is a mesh of its own, because its pattern scrolls.
namespace qb::art::belts {

// All six in-lanes and the collector, up to the turntable.
void IntakeFrame(MeshBuilder& m, PresortStyle style);
void IntakeSurface(MeshBuilder& m);
// What stands on an in-lane that is in use, and on one that is not; about the lane's start.
void LaneHood(MeshBuilder& m, PresortStyle style);
void LaneCover(MeshBuilder& m);

// The belt to a line, with the spurs of those before it in its row.
void OutletFrame(MeshBuilder& m, PresortStyle style, int line);
void OutletSurface(MeshBuilder& m, int line);

// Bars a belt that runs along x through the origin.
void Gate(MeshBuilder& m);

} // namespace qb::art::belts
