/*
 * Derives the server's time from one shared anchor: a server stamp in seconds, paired with the
 * app's running time when it came.
 */
#include "core/foundation/SystemTime.h"

#include "engine/core/Global.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <cmath>

namespace qb::SystemTime {
namespace {

// September 2020; no server's clock can stand before it.
constexpr double earliestPlausibleMilliseconds = 1'599'700'000'000;
constexpr double toleratedDriftSeconds = 10;

struct Anchor {
    double serverTs = 0;
    float startupTs = 0;
};

float RealTime()
{
    return static_cast<float>(Time::RealSinceStartup());
}

} // namespace

void SetTime(double ts)
{
    Global<Anchor>() = {ts / 1000, RealTime()};
}

void RefreshTime(double ts)
{
    // GetTime gives whole seconds, so the stamp loses its fraction first. A stamp 9.9 seconds
    // ahead of that whole second counts as 9 and changes nothing. Before the first anchoring the
    // drift is huge, so a plausible stamp passes.
    const double drift = std::trunc(ts / 1000) - static_cast<double>(GetTime());
    if (ts > earliestPlausibleMilliseconds && std::abs(drift) >= toleratedDriftSeconds)
        SetTime(ts);
}

std::int64_t GetTime()
{
    const Anchor& anchor = Global<Anchor>();
    return Saturate<std::int64_t>(std::nearbyint(anchor.serverTs + (RealTime() - anchor.startupTs)));
}

DateTime GetDateTime()
{
    return ConvertDateTime(static_cast<double>(GetTime()));
}

DateTime ConvertDateTime(double ts)
{
    return DateTime::FromUnixSeconds(std::trunc(ts));
}

bool IsSameDay(DateTime a)
{
    return a.Date() == GetDateTime().Date();
}

} // namespace qb::SystemTime
