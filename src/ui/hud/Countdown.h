#pragma once

#include <cstdint>
#include <string>

// The ways in which the HUD writes a time that is left. The leading field carries the total, and a time that has run
// out reads as zero.
namespace qb::countdown {

// "04:59", "119:59".
std::string MinutesSeconds(std::int64_t seconds);
// "05:07:09", "30:15:00".
std::string HoursMinutesSeconds(std::int64_t seconds);
// In the player's language: "26h5m" above an hour, else "59m3s".
std::string TwoUnits(std::int64_t seconds);
// The same with the seconds kept: "26h5m3s".
std::string ThreeUnits(std::int64_t seconds);

} // namespace qb::countdown
