#pragma once

#include "engine/render/MeshBuilder.h"

// The vehicles and goods at the far end of the hall. Those that drive face +z.
namespace qb::art::dispatch {

constexpr float deckHeight = 0.55f;
constexpr float wagonLength = 2.9f; // with its drawbar

void Tug(MeshBuilder& m, Color paint);
void Wagon(MeshBuilder& m, Color paint);
void ParkingMark(MeshBuilder& m);

// Its load bed lies about the origin, and is open towards -x.
void Lorry(MeshBuilder& m, Color paint, Color trim);
void LorryLoad(MeshBuilder& m);

void Forklift(MeshBuilder& m, Color paint);
void Fork(MeshBuilder& m);
void LoadedPallet(MeshBuilder& m, int layers);
// The goods that wait inside the opening in the far wall, which is at the origin.
void LoadingBay(MeshBuilder& m);

} // namespace qb::art::dispatch
