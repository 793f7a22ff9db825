#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace qb {
class BoosterProduct;
}

// How the prizes of the lucky wheel are presented.
namespace qb::DialAwards {

// A wedge's inner and outer colour, by a rarity from 0 to 7.
std::pair<Color, Color> GetRareColor(int rare);

// The arguments for a prize's name and description; none for a kind that the wheel does not describe.
std::vector<std::string> GetAwardParamByType(std::string_view award);

// Income of less than an hour is named by the gold that it is worth.
bool IsShownAsGold(const BoosterProduct& product);

} // namespace qb::DialAwards
