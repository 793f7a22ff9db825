#pragma once

#include "logistics/art/scenery/Palette.h"

// Pieces from which the scenery's models are made. The front of a model looks along -z, and a vehicle drives along +x.
// The camera sees only tops and the sides that look along -x and -z.
namespace qb::art::scenery {

// Flat upright shapes about the origin, seen from the front.
Shape Panel(MeshBuilder& m, Vec2 size, Pigment paint);
Shape RoundPanel(MeshBuilder& m, float radius, Pigment paint, int sides = 10);
Shape ArchPanel(MeshBuilder& m, Vec2 size, Pigment paint);

// It lies flat, with one of its five points along +z.
Shape Star(MeshBuilder& m, float radius, Pigment paint);

// A framed pane with a cross, about the origin.
void Window(MeshBuilder& m, Vec2 size, Pigment frame, Pigment pane);
void ClockFace(MeshBuilder& m, float radius);
// Two slopes with their ridge along x, overhanging gables of the wall's paint.
void GableRoof(MeshBuilder& m, Vec3 size, Pigment roof, Pigment wall);
// Striped cloth that slopes down from the origin towards the front.
void Awning(MeshBuilder& m, Vec2 size, Pigment paint);
// A cone of alternating wedges: a parasol, a tent.
void Canopy(MeshBuilder& m, float radius, float height, Pigment paint, Pigment second);
// Pennants that hang from a string along x.
void Bunting(MeshBuilder& m, float length);
// The company's name, one unit high, about the origin.
void CompanyName(MeshBuilder& m, Pigment paint);

} // namespace qb::art::scenery
