#pragma once

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"

#include <string>

// The tables of what stands and moves on the map.

namespace qb {

enum class ItemType { None = -1, Plot, Road, Machine, Buff, Deco, Building, FarmHand, WorkerHouse, StorageHouse };

// "item.json", by item id.
struct ItemConfig {
    int id = 0;
    ItemType type = ItemType::Plot;
    std::string name; // the map picks the kind of view by it
    std::string image;
    std::string prefab;
    int cell_x = 0;
    int cell_y = 0;
    JSON_FIELDS(id, type, name, image, prefab, cell_x, cell_y)
};

// "map_data.json": an item and the grid cell of its corner.
struct ItemData {
    int qid = 0;
    int id = 0;
    int grid_x = 0;
    int grid_y = 0;
    int level = 0;
    JSON_FIELDS(qid, id, grid_x, grid_y, level)
};

// "conveyor_path.json": one point of a parcel's way through the presorter.
struct PresortPath {
    Vec3 pos{};
    Vec3 roation{}; // Euler angles in degrees; the files spell it so
    JSON_FIELDS(pos, roation)
};

enum class VanAction { Forward, Left, Right, BackRight, BackLeft, Back };

// One waypoint of a van's route.
struct VanPoint {
    Vec3 position{};
    float angle = 0;
    VanAction action = VanAction::Forward;
    float speed = 0;
    bool isTurn = false;
    std::string aniName; // a cue for animations and doors
    JSON_FIELDS(position, angle, action, speed, isTurn, aniName)
};

// "icon_resource.json", by id.
struct ResourceConfig {
    static constexpr int spriteType = 1;
    static constexpr int templateType = 2;
    static constexpr int decorationType = 3;

    int id = 0;
    int type = 0;
    std::string path; // a resource path, or a decoration's display name
    JSON_FIELDS(id, type, path)
};

} // namespace qb
