#pragma once

#include "engine/json/JsonFields.h"

#include <string>

namespace qb {

// What a quest or a run of videos pays: a kind, such as "Gem", and a quantity.
struct RewardItem {
    std::string id;
    int qty = 0;
    JSON_FIELDS(id, qty)
};

} // namespace qb
