#pragma once

#include <cstdint>
#include <string>

// How long a reward lasts, in its largest unit and the player's language: "45s", "1.5m", "2h". No time at all gives an
// empty text.
namespace qb::UtilBoosterView {

std::string GetTimeStrBaseSec(std::int64_t secNum);
inline std::string GetTimeStrBaseMin(int minNum)
{
    return GetTimeStrBaseSec(std::int64_t{minNum} * 60);
}

} // namespace qb::UtilBoosterView
