/*
 * Converts between the device's clock and counts of time units since 1970. The readings that go
 * through LocalReading include the time zone's offset, while GetTimestampOfNow skips that step and
 * stays in Unix time. GetTimeWithTimeSpan goes the other way, from a count to a date.
 */
#include "core/foundation/TimeHelper.h"

#include "core/foundation/GameTime.h"

#include <cmath>

namespace qb::TimeHelper {
namespace {

TimeSpan LocalReading()
{
    return GameTime::Now().ToLocalTime().SinceUnixEpoch();
}

} // namespace

std::int64_t GetTimestampOfms()
{
    return LocalReading().WholeMilliseconds();
}

std::int64_t GetTimestampOfs()
{
    return LocalReading().WholeSeconds();
}

double GetTimestampOfNowWithMinute()
{
    return LocalReading().TotalMinutes();
}

double GetTimestampOfNowWithHour()
{
    return LocalReading().TotalHours();
}

double GetTimestampOfNowWithDay()
{
    return LocalReading().TotalDays();
}

std::int64_t GetTimestampOfNow(TimeType timeType)
{
    const TimeSpan span = GameTime::Now().SinceUnixEpoch();
    switch (timeType) {
    case TimeType::Millisecond:
        return span.WholeMilliseconds();
    case TimeType::Second:
        // Rounding can run ahead of the clock: 90 seconds are 1.5 minutes and give 2, and 150
        // seconds, at 2.5, give 2 as well. Likewise the day count moves on around noon UTC, not at
        // midnight.
        return std::llrint(span.TotalSeconds());
    case TimeType::Minute:
        return std::llrint(span.TotalMinutes());
    case TimeType::Hour:
        return std::llrint(span.TotalHours());
    case TimeType::Day:
        return std::llrint(span.TotalDays());
    }
    // Reached only by a value that is no enumerator, since each case returns.
    return 0;
}

DateTime GetTimeWithTimeSpan(double timeDif, TimeType timeType)
{
    const DateTime epoch = DateTime::UnixEpoch();
    switch (timeType) {
    case TimeType::Millisecond:
        return epoch + TimeSpan::FromMilliseconds(timeDif);
    case TimeType::Second:
        return epoch + TimeSpan::FromSeconds(timeDif);
    case TimeType::Minute:
        return epoch + TimeSpan::FromMinutes(timeDif);
    case TimeType::Hour:
        return epoch + TimeSpan::FromHours(timeDif);
    case TimeType::Day:
        return epoch + TimeSpan::FromDays(timeDif);
    }
    return epoch;
}

} // namespace qb::TimeHelper
