#pragma once

#include "engine/core/Math.h"

// Where things stand on a line's plot, measured from its middle. The camera looks from the bottom left.
//
//      [in pile]          +---------+   +-> out-worker 2
//          o        +---->| machine |---+-> out-worker 1
//         / \       |     +---------+   +-> out-worker 0
//         \  o -> intake
//          `-'           (number)            [out pile]
namespace qb::art::lineLayout {

inline const Vec3 machine{0.2f, 0, 1.2f};
inline const Vec3 numberSign{1.2f, 0, -5.2f};

constexpr float beltWidth = 1.6f;
// Where goods are put on the belt, and where the belt forks into the three lanes.
inline const Vec3 intake{-3.5f, 0, -2.8f};
constexpr float forkX = 3.8f;
constexpr float laneEndX = 5.2f;
constexpr float lanePitch = 2.2f;

// Lane 0, the one of the first crew slot, is the nearest to the camera.
inline Vec3 LaneEnd(int lane)
{
    return {laneEndX, 0, machine.z + lanePitch * static_cast<float>(lane - 1)};
}

// Where the workers stand at the in pile, at the intake and at a lane's end.
inline const Vec3 pickUpSpot{-7, 0, 0.7f};
inline const Vec3 dropSpot{-5.2f, 0, -2.8f};
inline Vec3 LaneSpot(int lane)
{
    return LaneEnd(lane) + Vec3(1.35f, 0, 0);
}

} // namespace qb::art::lineLayout
