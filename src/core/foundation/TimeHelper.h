#pragma once

#include "engine/core/DateTime.h"

// Counts from 1970 on the device's clock, for measuring intervals.
namespace qb::TimeHelper {

enum class TimeType { Millisecond, Second, Minute, Hour, Day };

// These read the local time as if it were UTC, so only the difference of two readings means anything.
std::int64_t GetTimestampOfms();
std::int64_t GetTimestampOfs();
double GetTimestampOfNowWithMinute();
double GetTimestampOfNowWithHour();
double GetTimestampOfNowWithDay();

// Unix time in a unit: milliseconds are cut off, the others rounded with halves to even.
std::int64_t GetTimestampOfNow(TimeType timeType);
DateTime GetTimeWithTimeSpan(double timeDif, TimeType timeType);

} // namespace qb::TimeHelper
