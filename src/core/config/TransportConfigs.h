#pragma once

#include "engine/json/JsonFields.h"

#include <string>
#include <vector>

// The tables of the vans and the conveyor. The row of a level holds the values in force at that level and, in `cost`,
// the price of the next one; the row of a place or an outlet holds its own price.

namespace qb {

// "van_cargo.json", by level.
struct VanCargoConfig {
    int level = 0;
    double cost = 0;
    float van_cargo = 0;
    JSON_FIELDS(level, cost, van_cargo)
};

// "van_count.json", by level.
struct VanCountConfig {
    int level = 0;
    double cost = 0;
    int van_count = 0;
    float speed = 0; // seconds between two arrivals
    JSON_FIELDS(level, cost, van_count, speed)
};

// "conveyor.json", by level. The lists have one entry a line.
struct ConveyorConfig {
    int id = 0;
    double cost = 0;
    float count = 0; // cargo taken from each unloading van in a minute
    float ani_speed = 0;
    std::vector<std::string> show_icon; // the range "a-b" of box ids
    std::vector<float> percentage_gen; // the weight of the line's share of the cargo
    std::vector<int> package_id;
    JSON_FIELDS(id, cost, count, ani_speed, show_icon, percentage_gen, package_id)
};

// "conveyor_in.json", by the number of unloading places.
struct ConveyorInConfig {
    int id = 0;
    double cost = 0;
    int scene_unlock_limit = 0; // the prestige index needed
    JSON_FIELDS(id, cost, scene_unlock_limit)
};

// "conveyor_out.json", by the number of outlets.
struct ConveyorOutConfig {
    int id = 0;
    double cost = 0;
    int conveyor_level_limit = 0;
    std::vector<int> package_gen; // the lines that the presorter serves, in turn
    int scene_unlock_limit = 0; // the prestige index needed
    JSON_FIELDS(id, cost, conveyor_level_limit, package_gen, scene_unlock_limit)
};

} // namespace qb
