#pragma once

#include "logistics/art/scenery/Buildings.h"
#include "logistics/art/scenery/Life.h"
#include "logistics/art/scenery/Nature.h"
#include "logistics/art/scenery/Props.h"
#include "logistics/art/scenery/Site.h"
#include "logistics/art/scenery/Vehicles.h"

// What settings lay out on a site: ground, water and ways, and the life that goes with them. Each claims its ground.
namespace qb::art::scenery {

// Flat shapes that claim nothing.
Shape Sheet(Site& site, Rect area, float height, Pigment paint);
Shape Band(Site& site, const Course& course, float width, float height, Pigment paint);
Shape Blob(Site& site, Vec2 centre, Vec2 radii, float height, Pigment paint);

// The whole land, dappled with the second paint.
void Terrain(Site& site, Pigment paint, Pigment dapple);
void Pave(Site& site, Rect area, Pigment paint, float tileSize = 2);
void Footpath(Site& site, const Course& course, Pigment paint, float width = 2.6f);
// Only where there is room.
void Field(Site& site, Rect area, Pigment plants);
void Pasture(Site& site, Rect area, void (*animal)(MeshBuilder&));
// One row of bays along x, from this corner.
void CarPark(Site& site, Vec2 corner, int bays);

void Pond(Site& site, Vec2 centre, Vec2 radii, Pigment bank, Pigment paint = water);
void River(Site& site, const Course& course, float width, Pigment bank, Pigment paint = water);
void Ripples(Site& site, Rect area, Pigment paint);
// The parapets that carry a road along z over water.
void Bridge(Site& site, Vec2 centre, float length, Pigment paint);

constexpr float streetWidth = 7;
void Street(Site& site, const Course& course, Pigment paint = asphalt, Pigment pavement = mist);
// Cars in both directions. The course must begin and end out of sight.
void Traffic(Site& site, const Course& course, int carsEachWay);
void Railway(Site& site, const Course& course, Pigment ballast);
// The engine comes first. Two such trains share the line, so that one is seldom far.
void Train(Site& site, const Course& course, const std::vector<MeshRef>& stock, float speed, float height = 0);

// Pennants between two poles.
void Garland(Site& site, Spot middle, float length);

// These fill the ground that is still vacant, and so come last.
void Farmland(Site& site);
void Woods(Site& site, float spacing, std::initializer_list<Pigment> crowns);
void Meadow(Site& site, Pigment blades);

// The x of the road on which the lift van comes to the hall's far end.
float LiftRoadX(int lines);

} // namespace qb::art::scenery
