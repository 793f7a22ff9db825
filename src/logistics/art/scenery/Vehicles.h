#pragma once

#include "logistics/art/scenery/Parts.h"

// Traffic that belongs to the scenery, parked or passing. All of it points along +x.
namespace qb::art::scenery {

void Car(MeshBuilder& m, Pigment paint);
void Bus(MeshBuilder& m, Pigment paint);
void Tractor(MeshBuilder& m, Pigment paint);
void Forklift(MeshBuilder& m);

// Railway stock is coupled at this distance.
constexpr float wagonPitch = 9.6f;
void SteamEngine(MeshBuilder& m, Pigment paint);
void Coach(MeshBuilder& m, Pigment paint);
void GoodsWagon(MeshBuilder& m, Pigment load);

void Hull(MeshBuilder& m, Vec3 size, Pigment paint, Pigment deck);
void RowingBoat(MeshBuilder& m, Pigment paint);
void SailingBoat(MeshBuilder& m, Pigment sail);
void Barge(MeshBuilder& m, Pigment paint);
void Tug(MeshBuilder& m, Pigment paint);

void Airliner(MeshBuilder& m, Pigment livery);
void Balloon(MeshBuilder& m, Pigment paint);

} // namespace qb::art::scenery
