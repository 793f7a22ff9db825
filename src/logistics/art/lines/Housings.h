#pragma once

#include "engine/render/MeshBuilder.h"
#include "logistics/art/lines/LineStyle.h"

namespace qb::art {

// How a machine's tool moves about its pivot while a parcel passes. A wheel faces the front; a rotor is upright.
enum class ToolMove { Wheel, Rotor, Swing, Slide, Stamp };

// What gives a machine its own silhouette: a shell about the belt's tunnel, and a tool that moves. Both are modelled
// in the line's colour, with their front towards -z. The shell is at most 4 long and 4 wide.
struct Housing {
    using Model = void (*)(MeshBuilder&, Color color);

    Model shell;
    // The emblem stands on the shell at this height.
    float top;
    Model tool;
    Vec3 pivot;
    ToolMove move;
};

const Housing& HousingOfLine(LineTheme theme, int line);

} // namespace qb::art
