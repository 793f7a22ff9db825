#pragma once

#include "engine/json/Json.h"

#include <map>

namespace qb::tables {

// The values that formulas can name: the parameters of a set and the counters of the loops around them.
using Variables = std::map<std::string, Json, std::less<>>;

// Works out a formula such as "sig(linePrice[gen] * 1.07 ^ level, 3)"; docs/tables.md lists what it may hold.
// Throws std::runtime_error, quoting the formula, when it is malformed or a result is not finite.
Json EvaluateFormula(std::string_view formula, const Variables& variables);

} // namespace qb::tables
