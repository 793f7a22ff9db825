#pragma once

#include "logistics/art/scenery/Parts.h"

// What grows, grazes or just lies there.
namespace qb::art::scenery {

void RoundTree(MeshBuilder& m, Pigment crown);
void FruitTree(MeshBuilder& m, Pigment crown, Pigment fruit);
void Poplar(MeshBuilder& m, Pigment crown);
// The tips of its tiers are painted apart, for snow.
void Fir(MeshBuilder& m, Pigment needles, Pigment tips);
void Palm(MeshBuilder& m);
void Cactus(MeshBuilder& m);
void Bush(MeshBuilder& m, Pigment leaves);
void Hedge(MeshBuilder& m, float length, Pigment leaves);
void Tuft(MeshBuilder& m, Pigment blades);
void Flowers(MeshBuilder& m, Pigment petals);
void FlowerBed(MeshBuilder& m, float length, Pigment petals);
void Reeds(MeshBuilder& m);
// Rows along x.
void Crop(MeshBuilder& m, Vec2 size, Pigment plants);
void HayBale(MeshBuilder& m);
void Rock(MeshBuilder& m, Pigment paint);
void Sheep(MeshBuilder& m);
void Cow(MeshBuilder& m);
void Duck(MeshBuilder& m);
void Gull(MeshBuilder& m);
void Snowman(MeshBuilder& m, Pigment scarf);

} // namespace qb::art::scenery
