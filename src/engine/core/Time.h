#pragma once

#include <cstdint>

namespace qb {

// The running engine's time. Game time moves in fixed frames and stands still while the app is paused; the device's
// clocks do not.
class Time {
public:
    static constexpr int framesPerSecond = 60;

    // The length of every frame, in seconds.
    static constexpr float Delta() { return 1.f / framesPerSecond; }
    // The number of the frame that runs, or that ran last; the first is 1.
    static std::int64_t Frame();
    // Game time in seconds.
    static double Now();
    // The first frame, from the next one on, at which game time has reached `seconds`.
    static std::int64_t FrameAt(double seconds);

    static double RealSinceStartup();
    // The device's date in 100 ns ticks from the year 1.
    static std::int64_t UtcTicks();
    static int UtcOffsetSeconds(std::int64_t utcTicks);
};

} // namespace qb
