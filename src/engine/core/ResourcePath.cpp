/*
 * Drops the second folder of a path when its name ends in a digit, and gives nothing for other
 * paths.
 */
#include "engine/core/ResourcePath.h"

namespace qb {

std::optional<std::string> ResourceFallback(std::string_view path)
{
    const auto first = path.find('/');
    const auto second = path.find('/', first + 1);
    if (second == path.npos || path[second - 1] < '0' || path[second - 1] > '9')
        return std::nullopt;
    return std::string(path.substr(0, first)).append(path.substr(second));
}

} // namespace qb
