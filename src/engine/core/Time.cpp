#include "engine/core/Time.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace qb {

std::int64_t Time::Frame()
{
    return Engine::Get().Frame();
}

double Time::Now()
{
    return static_cast<double>(Frame()) / framesPerSecond;
}

std::int64_t Time::FrameAt(double seconds)
{
    // 0.1f is a hair more than six frames, and must not wait for a seventh.
    constexpr double tolerance = 1e-3;
    return std::max(Frame() + 1, Saturate<std::int64_t>(std::ceil(seconds * framesPerSecond - tolerance)));
}

double Time::RealSinceStartup()
{
    return Engine::Get().GetClock().RealSeconds();
}

std::int64_t Time::UtcTicks()
{
    return Engine::Get().GetClock().UtcTicks();
}

int Time::UtcOffsetSeconds(std::int64_t utcTicks)
{
    return Engine::Get().GetClock().UtcOffsetSeconds(utcTicks);
}

} // namespace qb
