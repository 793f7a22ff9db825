#pragma once

#include "engine/scene/Node.h"
#include "logistics/art/presort/PresortStyle.h"

// The presorter's own parts, in world space. Each has an animator that keeps it busy.
namespace qb::art {

// The house in which the lanes meet, with the scanner arch behind it and the turntable. Its animator also plays
// "fx_transspeed".
Node PresorterBody(PresortStyle style);
// The arm that looks over the parcels on the turntable. It plays "gearArm".
Node GearArm(PresortStyle style);

} // namespace qb::art
