#pragma once

#include "engine/render/MeshBuilder.h"

// The models that dress a line's plot. Their Tinted shapes take the line's colour.
namespace qb::art {

// How high a pallet's deck is, and the room that a box on it takes.
constexpr float palletHeight = 0.34f;
inline const Vec3 pileCell{1.24f, 0.86f, 1.24f};

void LinePallet(MeshBuilder& m);
// A plain carton of the in pile, and a wrapped one as it leaves the machine.
void PileCarton(MeshBuilder& m);
void PackedParcel(MeshBuilder& m);

// These are laid out from the middle of the plot: its painted floor and its furniture, which grows with the card
// level; the building site that stands there until the line is bought; and the post of its number.
void LineFloor(MeshBuilder& m, Color color, int level);
void BuildingSite(MeshBuilder& m, Color color);
void NumberPost(MeshBuilder& m);
// The sign that floats over a building site.
void Padlock(MeshBuilder& m);

} // namespace qb::art
