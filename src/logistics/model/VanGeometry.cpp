/*
 * Works out the straight lines and quarter circles of a van's path. VanTurn finds a turn's centre
 * and radius from where two lines cross, and TracePath strings such arcs and straight stretches
 * into one line of points, handing position and heading on from each point to the next.
 */
#include "logistics/model/VanGeometry.h"

#include "core/config/MapConfigs.h"

namespace qb {

Vec3 GetPointByAngle(Vec3 origin, float angle, float distance)
{
    const float radians = glm::radians(angle);
    return origin + distance * Vec3(std::cos(radians), 0, std::sin(radians));
}

std::optional<Vec3> getCrossPoint(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2)
{
    const auto cross = [](Vec3 a, Vec3 b) { return a.x * b.z - a.z * b.x; };
    const Vec3 a = a2 - a1;
    const Vec3 b = b2 - b1;
    // Scaling by both lengths makes this a test of the angle, however long the lines are. A line
    // of no length also counts as parallel, which keeps the division below from dividing by zero.
    if (std::abs(cross(a, b)) <= 1e-5f * length(a) * length(b))
        return std::nullopt;
    return a1 + Vec3(a.x, 0, a.z) * (cross(b1 - a1, b) / cross(a, b));
}

Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2)
{
    // Blends along both legs, then between the two results: at t = 0.5 the weights of p0, p1 and
    // p2 are 1/4, 1/2 and 1/4.
    return mix(mix(p0, p1, t), mix(p1, p2, t), t);
}

VanTurn::VanTurn(Vec3 position, float heading, const VanPoint& target)
    : centreOnLeft(target.action == VanAction::Left || target.action == VanAction::BackLeft)
{
    constexpr float reach = 100;
    const auto corner = getCrossPoint(position, GetPointByAngle(position, -heading, reach), target.position,
                                      GetPointByAngle(target.position, -target.angle, reach));
    // In a quarter turn the corner where the two lines cross is one radius away from the van. From
    // (0, 0, 0) heading 0, a left turn onto the line x = 10 has radius 10 and centre (0, 0, 10),
    // and ends at (10, 0, 10). Without a crossing the radius is 0 and the van turns on the spot.
    turnDis = distance(position, corner.value_or(position));
    turnCross = GetPointByAngle(position, (centreOnLeft ? 90 : 270) - heading, turnDis);
}

Vec3 VanTurn::PositionAt(float heading) const
{
    return GetPointByAngle(turnCross, (centreOnLeft ? -90 : 90) - heading, turnDis);
}

std::vector<Vec3> TracePath(Vec3 position, float heading, std::span<const VanPoint> points)
{
    constexpr int stepsPerTurn = 8;
    std::vector<Vec3> line{position};
    for (const VanPoint& point : points) {
        if (point.isTurn) {
            const VanTurn turn(line.back(), heading, point);
            // The heading runs evenly to the point's angle, so headings must not be wrapped: from
            // -90 to -180 is a quarter circle, but from -90 to 180 would be three quarters.
            for (int step = 1; step <= stepsPerTurn; ++step)
                line.push_back(
                    turn.PositionAt(glm::mix(heading, point.angle, static_cast<float>(step) / stepsPerTurn)));
        } else if (distance(line.back(), point.position) > 0.01f) {
            line.push_back(point.position);
        }
        // The next stretch starts from the end of the arc, which need not be the turning point
        // itself, but with the point's exact angle.
        heading = point.angle;
    }
    return line;
}

} // namespace qb
