/*
 * Answers the three version tests through one Compare, which parses both texts into lists of
 * numbers and yields unordered when either fails. Unordered is neither equal, greater nor less, so
 * each test then gives false.
 */
#include "core/foundation/VersionUtils.h"

#include "core/foundation/Utils.h"

#include <algorithm>
#include <compare>
#include <optional>

namespace qb::VersionUtils {
namespace {

std::optional<std::vector<int>> ParseVersion(std::string_view text)
{
    try {
        std::vector<int> parts = Utils::StringtoIntArray(text, ".");
        // The size is checked first, so `min` never sees an empty list.
        if (parts.size() < 2 || parts.size() > 4 || std::ranges::min(parts) < 0)
            return std::nullopt;
        return parts;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::partial_ordering Compare(std::string_view a, std::string_view b)
{
    const auto left = ParseVersion(a), right = ParseVersion(b);
    // Compares number by number from the left, not as text, so 1.10 ranks above 1.9.
    return left && right ? *left <=> *right : std::partial_ordering::unordered;
}

} // namespace

bool EqualsVersion(std::string_view verStr, std::string_view appVersion)
{
    return std::is_eq(Compare(appVersion, verStr));
}

bool MinVersion(std::string_view verStr, std::string_view appVersion)
{
    return std::is_gteq(Compare(appVersion, verStr));
}

bool MaxVersion(std::string_view verStr, std::string_view appVersion)
{
    return std::is_lteq(Compare(appVersion, verStr));
}

} // namespace qb::VersionUtils
