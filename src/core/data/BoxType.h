#pragma once

namespace qb {

// The kinds of reward box. The numbers are keys of the box table and may appear in booster texts.
enum class BoxType { Normal = 1, Gem = 2, Daily = 3 };

} // namespace qb
