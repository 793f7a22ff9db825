#pragma once

#include "engine/render/MeshBuilder.h"

// The coffee corner's models. Places are measured from the middle of the corner.
namespace qb::art::coffee {

inline const Vec2 deckSize{13.5f, 15};
inline const Vec3 deckMiddle{1, 0, 1};
constexpr float deckHeight = 0.12f;
// Where the espresso machine stands on its counter, and from there, the cup under its spout.
inline const Vec3 machinePlace{-2.4f, 1.4f, 5.6f};
inline const Vec3 cupPlace{0, 0.2f, -1.6f};
inline const Vec3 signPlace{4.4f, 5.1f, 8};

// All that stands still.
void Terrace(MeshBuilder& m);
void EspressoMachine(MeshBuilder& m);
// The machine's moving parts, each about its own pivot.
void Hopper(MeshBuilder& m);
void Needle(MeshBuilder& m);
void Pour(MeshBuilder& m);
// One unit across, on its saucer.
void Cup(MeshBuilder& m);
void PaperCup(MeshBuilder& m);
void Heart(MeshBuilder& m);

} // namespace qb::art::coffee
