#pragma once

#include "logistics/model/FloorPlan.h"
#include "logistics/model/VanConfigManager.h"

#include <array>
#include <span>

namespace qb {

// The clips at whose end a van goes on, in seconds. The van's template plays them at these lengths.
namespace vanClips {
inline constexpr float stopSeconds = 0.9f; // "forwardstop" and "backstop"
inline constexpr float startSeconds = 0.5f; // "start", as it leaves its place
inline constexpr float closeDoorSeconds = 0.7f; // "closedoor", after unloading
} // namespace vanClips

// From a van's middle to the body of the one ahead, when it waits behind it.
inline constexpr float vanQueueDistance = 5.5f;

// The frames that each leg of a delivery takes, worked out by driving the legs as a van in the yard drives them: at its
// waypoints' speeds, slowing down before a stop and waiting for the stop's clip, creeping off in reverse, and waiting
// for its doors and for the clip that starts it off its place. The unloading is not in them, and neither is any wait.
struct VanLegs {
    VanLegs() = default;
    explicit VanLegs(const VanRoutes& routes);

    // From the start of the road to the end of the entrance, where a van asks for a place.
    int entrance = 0;
    // For a van that waits behind another to drive up to the end of the entrance once that one has gone.
    int moveUp = 0;
    // By place from 1: from the end of the entrance until the van stands there, and from its unloading until it has
    // driven clear and frees the place, doors included; then out of the yard.
    std::array<int, floorPlan::dockCount + 1> wayIn{};
    std::array<int, floorPlan::dockCount + 1> wayOut{};
    std::array<int, floorPlan::dockCount + 1> exit{};
};

// What a fleet delivers when its vans come at its interval, up to its count, take the lowest free place, wait at the
// end of the entrance while none is free and unload at the conveyor's speed: vans a second, once the yard has settled
// into its pace.
struct FleetPace {
    int vans = 0;
    int intervalMilliseconds = 0;
    // Places to unload at. With none, every van drives the first place's way and never waits: what the fleet itself
    // could bring.
    int places = 0;
    int unloadFrames = 0;

    double DeliveriesPerSecond(const VanLegs& legs) const;
    friend bool operator==(const FleetPace&, const FleetPace&) = default;
};

// Frames to drive the points from a van's position and heading; both are left where the van ends.
int DriveFrames(Vec3& position, float& heading, std::span<const VanPoint> points);

} // namespace qb
