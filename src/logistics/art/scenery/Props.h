#pragma once

#include "logistics/art/scenery/Parts.h"

// Street furniture, and the things that stand about in a warehouse. Long ones lie along x.
namespace qb::art::scenery {

void Fence(MeshBuilder& m, float length, Pigment paint);
// A fence all round.
void Pen(MeshBuilder& m, Vec2 size, Pigment paint);
void Lamp(MeshBuilder& m, Pigment post);
void Bench(MeshBuilder& m, Pigment paint);
void PostBox(MeshBuilder& m);
void Signpost(MeshBuilder& m);
void Flag(MeshBuilder& m, Pigment paint);
void Parasol(MeshBuilder& m, Pigment paint);
void CafeTable(MeshBuilder& m, Pigment paint);
void MarketStall(MeshBuilder& m, Pigment cloth, Pigment wares);
void Fountain(MeshBuilder& m);
// Someone who stands and looks on. The number picks the clothes.
void Bystander(MeshBuilder& m, int number);
// The company's name on a board, about the origin.
void NameBoard(MeshBuilder& m, Pigment board, Pigment letters);

void Carton(MeshBuilder& m, Vec3 size, Pigment paint, Pigment tape);
void Gift(MeshBuilder& m, int number);
void Barrel(MeshBuilder& m, Pigment paint);
void FruitCrate(MeshBuilder& m, Pigment fruit);
void PottedPlant(MeshBuilder& m);
void Container(MeshBuilder& m, Pigment paint);

} // namespace qb::art::scenery
