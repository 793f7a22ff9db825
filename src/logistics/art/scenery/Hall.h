#pragma once

#include "logistics/art/scenery/Site.h"

namespace qb::art::scenery {

// The far walls are put together from bays of this size, whose face lies in z = 0 and looks into the hall along -z.
constexpr float bayWidth = 10;
constexpr float bayHeight = 7;

// The middle of the top of the showpiece's bed.
inline const Vec3 showpiecePlace{46.8f, 0.5f, 72};

struct HallStyle {
    Pigment floor;
    float tileSize = 4;
    // The band of floor along the walls.
    Pigment border;
    Pigment wall;
    // The foot of all walls, and the pillars.
    Pigment plinth;
    // Copings, the name board and the frame of the loading door.
    Pigment trim;
    Pigment shelves = blue;
    // What one bay has on and above its plain wall. Bays are numbered from the docks.
    void (*bay)(MeshBuilder&, int number);
    // What stands along the near wall and between the shelves, some 2 units across.
    void (*ornament)(MeshBuilder&, int number);
    // What the centre is proud of, on a round bed of this paint between the belts: some 5 units across and high.
    void (*showpiece)(MeshBuilder&);
    Pigment bed;
    // Presents take the place of cartons.
    bool festive = false;
};

// The roofless hall, as long as the site's lines need: tall walls on the two far sides and a low one on the near side,
// so that nothing hides the work. Plots that have no line in this centre are used for storage.
void Hall(Site& site, const HallStyle& style);

} // namespace qb::art::scenery
