/*
 * Writes a number of seconds as a count of the largest unit that fits into it, with a decimal only
 * where that unit does not divide it evenly.
 */
#include "ui/rewards/UtilBoosterView.h"

#include "engine/locale/Localization.h"

#include <cmath>

namespace qb {

std::string UtilBoosterView::GetTimeStrBaseSec(std::int64_t secNum)
{
    constexpr std::pair<int, std::string_view> units[] = {
        {3600, "general_hours"}, {60, "general_mins"}, {1, "general_seconds"}};
    for (const auto& [seconds, key] : units) {
        if (secNum < seconds)
            continue;
        // Rounding to tenths first means 5400 becomes 15 tenths of an hour, shown as 1.5, while
        // 7200 divides evenly and shows as 2.
        const double tenths = std::round(static_cast<double>(secNum) * 10 / seconds);
        return fmt::format("{:.{}f}{}", tenths / 10, secNum % seconds == 0 ? 0 : 1, Localization::Get(key));
    }
    return {};
}

} // namespace qb
