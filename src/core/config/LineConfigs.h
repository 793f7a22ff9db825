#pragma once

#include "engine/json/JsonFields.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

// The tables of the sorting lines. In a list with one entry a line, entry 0 belongs to line 1. The row of a level
// holds the values in force at that level and, in `cost`, the price of the next one.

namespace qb {

// "package.json", by line id.
struct PackageConfig {
    int id = 0;
    double price = 0; // of one package, before the profit factors
    double sorting_machine_price = 0; // of unlocking the line
    int adding_count = 0;
    int sorting_maching_unlock_limit = 0; // the prestige index from which the line can be unlocked
    JSON_FIELDS(id, price, sorting_machine_price, adding_count, sorting_maching_unlock_limit)
};

// "sorting_count.json", by count level.
struct SortingCountConfig {
    int level = 0;
    std::vector<double> cost;
    std::vector<double> count; // parcels sorted by one work cycle
    JSON_FIELDS(level, cost, count)
};

// "sorting_time.json", by speed level.
struct SortingTimeConfig {
    int level = 0;
    std::vector<double> cost;
    std::vector<float> speed;
    JSON_FIELDS(level, cost, speed)
};

// "milestone.json", in rising order of level.
struct MilestoneConfig {
    int level = 0; // the count level that reaches it
    std::vector<double> multiplier;
    int worker = 0; // workers who join, the same for every line
    std::vector<std::string> prefab; // the line's model from here on
    JSON_FIELDS(level, multiplier, worker, prefab)
};

// One line's share of a count level. `gen` is 0 for a level that does not exist.
struct SortingCountData {
    int gen = 0;
    int level = 0;
    double cost = 0;
    double count = 0;
    std::optional<std::string> animation;
    std::optional<std::string> animation_stop; // not read
    int porvell_count = 0; // not read

    bool operator==(const SortingCountData&) const = default;
};

// Holds nothing; kept for the records that name it.
struct PorvellData {};

// One line's share of a speed level. `gen` is 0 for a level that does not exist.
struct SortingTimeData {
    int gen = 0;
    int level = 0;
    double cost = 0;
    float speed = 0;

    bool operator==(const SortingTimeData&) const = default;
};

// The count levels [begin, end) of one line between two milestones, with all that the milestones so far have given
// and what the one at `end` will add.
struct MilestoneData {
    static constexpr int endless = std::numeric_limits<int>::max();

    int begin = 0;
    int end = endless;
    double nextMultiplier = 0;
    double multiplier = 1;
    int nextWorker = 0;
    int worker = 0;
    std::string model;

    bool operator==(const MilestoneData&) const = default;
};

} // namespace qb
