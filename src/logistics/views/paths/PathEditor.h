#pragma once

#include "engine/scene/GameObject.h"

namespace qb {

// A set of paths as a template lays them out: the children of each root, in order, are the points of one path.
struct PointPathArray {
    std::vector<Ref<GameObject>> pathes;
};

// Holds a scene's path markers while they are being laid out. It has no behaviour.
struct PathEditor : Component {
    struct PointPath {
        std::vector<Ref<GameObject>> points;
    };

    struct PointPathArray {
        std::vector<PointPath> pathes;
    };

    std::vector<PointPath> pathes;
    std::vector<PointPath> loadPathes;
    std::vector<PointPath> unloadPathes;
    std::vector<Ref<GameObject>> queuePoints;
    std::vector<PointPathArray> RaiserPathes;
    std::vector<PointPath> raiserVanEnterPathes;
    std::vector<PointPath> raiserVanLeavePathes;
    PointPath raiserVanLoadPath;
};

// Marks an object as a member of staff.
struct Porvell : Copyable<Porvell> {};

} // namespace qb
