#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Widget.h"

namespace qb::ui {

// A ParticleSystem that floats at its parent's middle, and is drawn, faded and clipped like any graphic there.
Widget Particles(std::string name, ParticleEffect effect);

} // namespace qb::ui
