/*
 * Turns the system's wall clock, time zone and boot-time clock into the engine's ticks and
 * seconds, and derives a simulated date from the frame time added up so far.
 */
#include "engine/core/Clock.h"

#include <cmath>
#include <ctime>

namespace qb {
namespace {

// Unlike the monotonic clock, this one also counts the time that the machine sleeps.
double SecondsSinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

SystemClock::SystemClock() : startSeconds(SecondsSinceBoot()) {}

std::int64_t SystemClock::UtcTicks() const
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return unixEpochTicks + now.tv_sec * ticksPerSecond + now.tv_nsec / 100;
}

int SystemClock::UtcOffsetSeconds(std::int64_t utcTicks) const
{
    const std::time_t moment = (utcTicks - unixEpochTicks) / ticksPerSecond;
    std::tm local{};
    // A moment that the system cannot convert counts as UTC, with offset 0.
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

double SystemClock::RealSeconds() const
{
    return SecondsSinceBoot() - startSeconds;
}

std::int64_t SimulatedClock::UtcTicks() const
{
    // Rounding the whole sum keeps tick errors from adding up over the frames.
    return startTicks + std::llround(elapsed * ticksPerSecond);
}

} // namespace qb
