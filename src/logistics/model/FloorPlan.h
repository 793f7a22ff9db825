#pragma once

#include "engine/core/Math.h"

// Where things stand in every centre, in world units on the ground plane. The routes, the parcel paths, the scripted
// camera moves and the art all rely on it. The camera looks along +x +z: +x runs up to the right, +z up to the left.
//
//      z=88  +--------------------------------------------------
//            |        ============ belt ==========================
//   dock 1 > |==+     |  [line 2]  [line 5]  [line 8]  ...
//   dock 2 > |==+     |  - - - - - raiser lane - - - - - - - - - -
//   dock 3 > |==+     |=========== belt ==========================
//     yard   |  +=[presorter] [line 1]  [line 4]  [line 7]  ...
//   dock 4 > |==+     |  - - - - - raiser lane - - - - - - - - - -
//   dock 5 > |==+     ============ belt ==========================
//   dock 6 > |==+ coffee [line 3]  [line 6]  [line 9]  ...
//            |           - - - - - raiser lane - - - - - - - - - -
//      z=26  +--------------------------------------------------
//           x=35   coins
namespace qb::floorPlan {

constexpr float cameraYaw = 45;
constexpr float cameraPitch = 45;
constexpr float cameraHeight = 80;

// A van is this long and wide about its middle; a worker is this tall, and a parcel this wide.
constexpr float vanLength = 7;
constexpr float vanWidth = 3.2f;
constexpr float workerHeight = 2.6f;
constexpr float parcelSize = 1.2f;

// The hall's floor is the ground. Its side at the docks is open; its far end depends on the number of lines.
constexpr float hallMinX = 35;
constexpr float hallMinZ = 26;
constexpr float hallMaxZ = 88;

constexpr int dockCount = 6;
// The middle of a van that is parked at a place from 1, with its back to the hall.
inline Vec3 Dock(int place)
{
    return {31, 0, 74 - 7.8f * static_cast<float>(place - 1)};
}

constexpr float beltHeight = 1;
constexpr float beltWidth = 2;
// The in-lanes run from the docks to one belt along z, which feeds the presorter.
constexpr float collectorX = 41;
inline const Vec3 presorter{47, 0, 54.5f};
// The origin of the presorter's map item, which takes in the belts. The tutorial's arrow stands 20 units short of it
// in x and in z, so the machine itself is built there and is the item's `focusTransform`.
inline const Vec3 presorterItem{67, 0, 74.5f};
// The presorter's three exits reach their rows along this line.
constexpr float distributorX = 55;

constexpr int rowCount = 3;
constexpr int maxLines = 15;
constexpr float columnPitch = 20;
// The middle of the plot of a line from 1. Lines are not rotated.
inline Vec3 Line(int id)
{
    constexpr float rowZ[rowCount] = {57, 75, 39};
    return {67 + columnPitch * static_cast<float>((id - 1) / rowCount), 0, rowZ[(id - 1) % rowCount]};
}

// The rest is measured from the middle of a plot. The row's belt runs behind the plots, with a spur down to each in
// pile; the raisers drive in front of them, past the out piles. The first out-worker walks round the end of the
// machine's nearest lane to the out pile, between the two.
inline const Vec2 plotSize{18, 12};
constexpr float rowBeltZ = 7.5f;
inline const Vec3 spurEnd{-7, 0, 5};
inline const Vec3 inPile{-7, 0, 3};
inline const Vec3 outPile{7, 0, -4.6f};
constexpr float raiserLaneZ = -7.7f;

// Where the hall of a centre with this many lines ends. The raisers unload just inside, and the lift van outside.
inline float HallMaxX(int lines)
{
    return Line(lines).x + columnPitch + 4;
}

inline const Vec3 coffeeCorner{49, 0, 35};
inline const Vec3 freeCoins{48, 0, 20};
// The double income's flag, with the gold robots between it and the free coins.
inline const Vec3 flag{66, 0, 20};

// The camera stands this far short, in x and in z, of the point in the middle of its view.
constexpr float cameraSetback = 56.57f;

// Every centre opens on this view, which takes in the first dock, the presorter and the first line.
inline const Vec3 initialCameraPosition{-9, cameraHeight, 6.5f};
constexpr float initialCameraSize = 46;

// Where the player can drag the camera: its view's middle reaches from the yard's gate to the far end of the hall.
inline Rect CameraBounds(int lines)
{
    return Rect::Between(Vec2(0, freeCoins.z) - cameraSetback, Vec2(HallMaxX(lines), hallMaxZ - 6) - cameraSetback);
}

} // namespace qb::floorPlan
