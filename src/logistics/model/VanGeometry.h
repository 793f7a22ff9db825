#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>
#include <vector>

// The lines and circles on which vans drive, shared by the vans and by the roads that are laid under them.
namespace qb {

struct VanPoint;

// The point at this distance in the direction (cos angle, 0, sin angle). A van's heading h is the direction -h.
Vec3 GetPointByAngle(Vec3 origin, float angle, float distance);
// Where two lines cross as seen from above, at the height of a1. Parallel lines do not.
std::optional<Vec3> getCrossPoint(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2);
// The curve from p0 to p2 that p1 pulls aside.
Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);

// The quarter circle that leaves a van's own line where it stands, and ends on the line of a turning point.
struct VanTurn {
    VanTurn() = default;
    VanTurn(Vec3 position, float heading, const VanPoint& target);

    Vec3 PositionAt(float heading) const;

    Vec3 turnCross{0}; // the centre
    float turnDis = 0; // the radius
    bool centreOnLeft = false;
};

// The line along which a van's middle moves from a position and heading through the points, beginning with that
// position.
std::vector<Vec3> TracePath(Vec3 position, float heading, std::span<const VanPoint> points);

} // namespace qb
