#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace qb {

class GameObject;

// One way from a line to the coffee corner, traced by the markers under a transform, with the distance and heading
// at each point as a path has them.
struct CoffeeWorkerPathInfo {
    CoffeeWorkerPathInfo() = default;
    CoffeeWorkerPathInfo(const GameObject& markers, int generatorId);

    // Its line is unlocked, so there is somebody to walk it. A way of no line (-1) never is.
    bool IsPathAvailable() const;

    int generatorId = -1;
    std::vector<Vec3> points;
    std::vector<float> distanceList;
    std::vector<Quat> rotationList;
};

// The ways between the lines and the coffee corner, in three groups of lines. The corner's visitors walk the routes
// of their own controllers, so no scene carries this component yet.
class CoffeeWorkerPath final : public Component {
public:
    // The lines of each group: group 1 is the first row.
    static constexpr std::array<std::array<int, 5>, 3> Generators{
        {{1, 4, 7, 10, 13}, {2, 5, 8, 11, 14}, {3, 6, 9, 12, 15}}};

    bool isRefresh = true;
    int pathIndex = 1;
    std::vector<CoffeeWorkerPathInfo> pathInfos;
};

} // namespace qb
