#pragma once

#include "logistics/art/scenery/Parts.h"

// The buildings that more than one setting uses. A setting's own landmarks are in its file.
namespace qb::art::scenery {

// Walls with rows of windows on the front and both ends.
void Storeys(MeshBuilder& m, Vec2 plan, int count, Pigment wall, Pigment pane);
constexpr float storeyHeight = 3.2f;

void Cottage(MeshBuilder& m, Pigment wall, Pigment roof);
// Narrow and gabled, with a shop at its foot; 8 wide, to stand in a row. The number picks height and paints.
void TownHouse(MeshBuilder& m, int number);
void Barn(MeshBuilder& m, Pigment wall);
void Silo(MeshBuilder& m, Pigment cap);
void Church(MeshBuilder& m, Pigment wall, Pigment roof);
void Chalet(MeshBuilder& m, Pigment wall, Pigment shutters);
void Warehouse(MeshBuilder& m, Pigment wall, Pigment roof);
void WaterTower(MeshBuilder& m, Pigment tank, Pigment legs);
void Lighthouse(MeshBuilder& m);
// Flat-roofed and 12 square. The number picks the design.
void OfficeBlock(MeshBuilder& m, int storeys, int number);

} // namespace qb::art::scenery
