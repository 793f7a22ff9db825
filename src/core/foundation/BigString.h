#pragma once

#include "core/foundation/BigDouble.h"

#include <string>

// The short text of every amount on screen: three significant digits and a suffix for the thousands, as in 1.23K,
// 45.6M and 789aa. `precision` is the number of digits after the first one, from 2 to 15.
namespace qb::BigString {

std::string ToString(BigDouble d, int precision = 2);
// A plain number is always shown with precision 2.
std::string ToString(double d, int precision = 2);
// Rounds alike, but writes `fixedP` decimals from a thousand up, so that a running counter keeps its width.
std::string ToString2(BigDouble d, int precision, int fixedP);

// The suffixes that follow "zz", for a group exponent of 93 or more: Aa, Ab, ... Zz, AAa, ...
std::string doubleLetterCurrency(std::int64_t exp);

} // namespace qb::BigString
