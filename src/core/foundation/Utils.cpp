/*
 * Holds independent helpers for weighted picks, folder copies, localised durations and lists of
 * numbers.
 */
#include "core/foundation/Utils.h"

#include "core/foundation/NumberText.h"
#include "engine/core/Random.h"
#include "engine/locale/Localization.h"

#include <numeric>

namespace qb::Utils {

int RandByWeights(std::span<const int> weights)
{
    if (weights.empty())
        throw std::invalid_argument("There are no weights to pick by");
    int draw = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    // Walks the weights, taking each one passed off the draw. With weights 2, 0, 3 a draw of 2
    // becomes 0 after the first, is not below the second, and picks index 2.
    for (int index = 0; index < std::ssize(weights); ++index) {
        if (draw < weights[index])
            return index;
        draw -= weights[index];
    }
    return -1;
}

void CopyFolder(const std::filesystem::path& sourceDir, const std::filesystem::path& destDir)
{
    using std::filesystem::copy_options;
    // Creates missing parent folders too, which the copy would not do, and accepts a folder that
    // already exists.
    std::filesystem::create_directories(destDir);
    std::filesystem::copy(sourceDir, destDir, copy_options::recursive | copy_options::overwrite_existing);
}

std::string GetTimeFormatByTimeSpan(TimeSpan timeSpan)
{
    const auto part = [](int count, std::string_view unit) { return std::to_string(count) + Localization::Get(unit); };
    const std::string hours = part(timeSpan.Hours(), "general_hours");
    const std::string minutes = part(timeSpan.Minutes(), "general_mins");
    // Zero hours stay once there are days, as in "1d0h5m". Below a day they are dropped, but zero
    // minutes are kept: "0m45s".
    if (timeSpan.Days() > 0)
        return part(timeSpan.Days(), "general_days") + hours + minutes;
    return (timeSpan.Hours() > 0 ? hours : "") + minutes + part(timeSpan.Seconds(), "general_seconds");
}

std::vector<int> StringtoIntArray(std::string_view str, std::string_view separator)
{
    std::vector<int> numbers;
    while (true) {
        const std::size_t end = str.find_first_of(separator);
        // Without a further separator `end` is npos, so this takes the whole rest.
        numbers.push_back(NumberText::ParseInteger<int>(str.substr(0, end)));
        if (end == std::string_view::npos)
            return numbers;
        str.remove_prefix(end + 1);
    }
}

} // namespace qb::Utils
