/*
 * Turns a number of seconds into clock text or text with units. Left clamps at zero, and the
 * longer forms are built on the shorter ones.
 */
#include "ui/hud/Countdown.h"

#include "engine/locale/Localization.h"

#include <algorithm>

namespace qb::countdown {
namespace {

constexpr std::int64_t minute = 60;
constexpr std::int64_t hour = 60 * minute;

std::int64_t Left(std::int64_t seconds)
{
    return std::max<std::int64_t>(seconds, 0);
}

std::string WithUnit(std::int64_t count, std::string_view unitKey)
{
    return std::to_string(count) + Localization::Get(unitKey);
}

} // namespace

std::string MinutesSeconds(std::int64_t seconds)
{
    return fmt::format("{:02}:{:02}", Left(seconds) / minute, Left(seconds) % minute);
}

std::string HoursMinutesSeconds(std::int64_t seconds)
{
    // The remainder of a negative number stays negative, so -5 % 3600 is -5, and MinutesSeconds
    // still clamps it to 00:00.
    return fmt::format("{:02}:{}", Left(seconds) / hour, MinutesSeconds(seconds % hour));
}

std::string TwoUnits(std::int64_t seconds)
{
    if (seconds > hour)
        return WithUnit(seconds / hour, "general_hours") + WithUnit(seconds % hour / minute, "general_mins");
    return WithUnit(Left(seconds) / minute, "general_mins") + WithUnit(Left(seconds) % minute, "general_seconds");
}

std::string ThreeUnits(std::int64_t seconds)
{
    // TwoUnits already ends in seconds up to and including 3600, so its test and this one must
    // stay the same.
    return TwoUnits(seconds) + (seconds > hour ? WithUnit(seconds % minute, "general_seconds") : "");
}

} // namespace qb::countdown
