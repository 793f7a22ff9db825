#pragma once

#include "engine/particles/ParticleEffect.h"

namespace qb::art {

// A worker is paid, gets faster, or joins the crew.
ParticleEffect EarningEffect();
ParticleEffect LevelUpEffect();
ParticleEffect BornEffect();
// A line gains a level.
ParticleEffect LineUpgradeEffect();

} // namespace qb::art
