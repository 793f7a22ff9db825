#pragma once

#include "engine/core/DateTime.h"

// The game server's clock. It is anchored to a time stamp from the server and runs on the app's real time, so that
// setting the device's clock does not move it. Until the first anchoring it stands in January 1970.
namespace qb::SystemTime {

// Both take Unix milliseconds.
void SetTime(double ts);
// Anchors anew only for a plausible stamp that is ten seconds or more off, so that latency alone changes nothing.
void RefreshTime(double ts);

// Unix seconds.
std::int64_t GetTime();
DateTime GetDateTime();
// The UTC date of Unix seconds, without their fraction.
DateTime ConvertDateTime(double ts);
// Whether `a` lies in the server's current day, which begins at 00:00 UTC.
bool IsSameDay(DateTime a);

} // namespace qb::SystemTime
