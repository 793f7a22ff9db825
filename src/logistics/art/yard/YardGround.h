#pragma once

#include "logistics/model/VanConfigManager.h"

#include <optional>

namespace qb::art {

// The plan of a yard as seen from above, worked out from the vans' routes. The yard is built on it, and scenery asks it
// where there is room. Points are (x, z).
class YardGround {
public:
    using Line = std::vector<Vec3>;

    static constexpr float roadWidth = 6.4f;
    // On either side of a road.
    static constexpr float pavementWidth = 1.5f;
    static constexpr float fenceX = 4;
    static constexpr Rect apron{5.5f, 19, 29.5f, 71};

    explicit YardGround(const VanRoutes& routes);

    // Whether a thing of this radius stands clear of roads, pavements, apron, fence and gatehouse. The hall is not
    // considered.
    bool IsFree(Vec2 point, float radius = 0) const;
    // How far the nearest asphalt is, of a road or the apron; negative on it.
    float DistanceToAsphalt(Vec2 point) const;

    // The middle lines of the roads, in the direction of travel. The first is the entrance.
    std::vector<Line> roads;
    // It has gaps where roads cross it.
    Line fence;
    Vec3 gatehouse{0};

    // The z of the lanes through the two doors in the fence, and the middle of the back door.
    std::optional<float> leftDoorZ;
    std::optional<float> rightDoorZ;
    std::optional<Vec3> backDoor;

private:
    void AddWaysIn(const VanRoutes& routes);
    void AddWayOut(const VanRoutes& routes, int place);
};

} // namespace qb::art
