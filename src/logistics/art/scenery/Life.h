#pragma once

#include "logistics/art/scenery/Site.h"

// The people, birds and weather of a setting.
namespace qb::art::scenery {

void Smoke(Site& site, Vec3 from, float size);
void Gulls(Site& site, Vec3 centre);
// People who stand about.
void Crowd(Site& site, Rect area, float spacing);
// People who jump to the music, facing along +z.
void Dancers(Site& site, Rect area, float spacing);
// People who walk up one side of a way and down the other.
void Strollers(Site& site, const Course& way, int count);
// Snow, leaves or petals, one to each square of this size.
void Flurry(Site& site, float spacing, std::initializer_list<Pigment> paints);

} // namespace qb::art::scenery
