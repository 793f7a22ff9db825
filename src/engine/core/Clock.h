#pragma once

#include <cstdint>

namespace qb {

// The device's clocks, which the host hands to the engine. Ticks are 100 ns, and dates count from the year 1.
class Clock {
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t unixEpochTicks = 62'135'596'800 * ticksPerSecond;

    virtual ~Clock() = default;

    virtual std::int64_t UtcTicks() const = 0;
    // How far local time is ahead of UTC at the given moment.
    virtual int UtcOffsetSeconds(std::int64_t utcTicks) const = 0;
    // Seconds since the clock was made. They never run backwards, and go on while the app is paused.
    virtual double RealSeconds() const = 0;
    // Called at the start of each frame with the frame's length.
    virtual void OnFrame(double) {}
};

// The machine's own clocks.
class SystemClock final : public Clock {
public:
    SystemClock();

    std::int64_t UtcTicks() const override;
    int UtcOffsetSeconds(std::int64_t utcTicks) const override;
    double RealSeconds() const override;

private:
    double startSeconds;
};

// Clocks that move only with the frames, or when told to.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(std::int64_t unixSeconds) : startTicks(unixEpochTicks + unixSeconds * ticksPerSecond) {}

    std::int64_t UtcTicks() const override;
    int UtcOffsetSeconds(std::int64_t) const override { return utcOffsetSeconds; }
    double RealSeconds() const override { return elapsed; }
    void OnFrame(double seconds) override { Advance(seconds); }

    void Advance(double seconds) { elapsed += seconds; }
    // Changes the date as a player can, while real time goes on as before.
    void Shift(std::int64_t seconds) { startTicks += seconds * ticksPerSecond; }

    int utcOffsetSeconds = 0;

private:
    std::int64_t startTicks;
    double elapsed = 0;
};

} // namespace qb
