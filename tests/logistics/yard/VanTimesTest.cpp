#include "logistics/model/VanTimes.h"

#include "core/config/MapConfigs.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

VanPoint Straight(Vec3 position, const char* cue = "none")
{
    return {.position = position, .angle = 0, .speed = 1, .aniName = cue};
}

// A van drives ten units a second, and a stop lasts until its clip, begun as it slows down, has ended.
TEST(VanTimes, ALegTakesItsDistanceAtTheVansSpeedAndAStopItsClip)
{
    const std::tuple<const char*, std::vector<VanPoint>, int> cases[] = {
        {"ten units", {Straight({10, 0, 0})}, 60},
        {"a step cut short at a point", {Straight({4.05f, 0, 0}), Straight({10, 0, 0})}, 25 + 36},
        {"ten units to a stop", {Straight({10, 0, 0}, "forwardstop")}, 48 + 54},
        {"leaving a place", {Straight({10, 0, 0}, "start")}, 30 + 60},
    };
    for (const auto& [what, points, frames] : cases) {
        Vec3 position{0};
        float heading = 0;
        EXPECT_NEAR(DriveFrames(position, heading, points), frames, 1) << what;
        EXPECT_EQ(position, points.back().position) << what;
    }
}

// Vans come at the interval up to the fleet's count, take the lowest free place, wait at the gate while none is free,
// and the next one comes as soon as one has left.
TEST(VanTimes, TheYardDeliversAtThePaceOfWhatHoldsItBack)
{
    VanLegs even;
    even.entrance = 600;
    even.moveUp = 54;
    even.wayIn.fill(300);
    even.wayOut.fill(200);
    even.exit.fill(600);
    VanLegs slowSecond = even;
    slowSecond.wayIn[2] = 900;
    constexpr int unload = 500;
    constexpr double frame = 1. / 60;
    const std::tuple<const char*, VanLegs, FleetPace, double> cases[] = {
        {"the vans alone, on their round", even, {3, 1000, 0, unload}, 3 / (2201 * frame)},
        {"places to spare", even, {3, 1000, 6, unload}, 3 / (2201 * frame)},
        {"one place that is never idle", even, {10, 1000, 1, unload}, 1 / (1000 * frame)},
        {"the first place turns faster", slowSecond, {10, 1000, 2, unload}, 1 / (1000 * frame) + 1 / (1600 * frame)},
        {"no vans", even, {0, 1000, 1, unload}, 0},
        // A van whose unloading outlasts any reckoning still hands on what it has unloaded meanwhile.
        {"unloadings longer than the reckoning", even, {10, 1000, 2, 100'000'000}, 2 / (100'000'000 * frame)},
    };
    for (const auto& [what, legs, pace, perSecond] : cases)
        EXPECT_NEAR(pace.DeliveriesPerSecond(legs), perSecond, perSecond * 0.002) << what;
}

} // namespace
} // namespace qb
