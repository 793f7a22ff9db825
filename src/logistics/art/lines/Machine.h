#pragma once

#include "engine/scene/Node.h"
#include "logistics/art/lines/LineStyle.h"

namespace qb::art {

// What the line model leaves free for its machine, which stands on the origin. The belt is the line model's: it runs
// along x through the middle, at floorPlan::beltHeight. Goods go in at -x, the side that the camera sees together with
// -z, and come out packed at +x.
namespace machine {

constexpr int levels = 5;
// Anything higher than about 3.5 belongs towards +z, or it hides the crew at the far end.
inline const Vec3 maxSize{4.8f, 6.5f, 6};
// The openings at both ends: this wide about z = 0, and from the belt up to this height above the floor.
constexpr float openingWidth = 2;
constexpr float openingTop = 2.4f;

// Set on the Animator of the machine's root as goods go in. They are swapped for a packed parcel in the middle, which
// must be covered, and are out again after `workSeconds`. The animator keeps pace with the belt.
constexpr const char* workTrigger = "work";
constexpr float workSeconds = 1.4f;

} // namespace machine

// The machine of a line at a card level from 1.
Node Machine(LineTheme theme, int line, int level);

} // namespace qb::art
