#pragma once

#include <string_view>
#include <vector>

namespace qb {

// The whole numbers of a setting such as "3;10;20". An empty or malformed one is reported under its name and gives
// none, so that the caller can turn off what needs it and let the load go on.
std::vector<int> ReadNumberList(std::string_view name, std::string_view text, std::string_view separator = ";");

} // namespace qb
