#include "logistics/art/yard/YardGround.h"

#include "logistics/model/FloorPlan.h"
#include "logistics/model/VanGeometry.h"

#include <algorithm>

namespace qb::art {
namespace {

// Roads run on for this far beyond the points at which vans appear and vanish.
constexpr float horizon = 200;
constexpr float gatehouseRadius = 2.5f;

float DistanceToLine(Vec2 point, const YardGround::Line& line)
{
    const Vec3 from(point.x, 0, point.y);
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t index = 1; index < line.size(); ++index) {
        const Vec3 start = line[index - 1];
        const Vec3 along = line[index] - start;
        const float share = std::clamp(dot(from - start, along) / dot(along, along), 0.f, 1.f);
        nearest = std::min(nearest, distance(from, start + along * share));
    }
    return nearest;
}

float DistanceToRect(Vec2 point, const Rect& rect)
{
    const Vec2 outside = abs(point - rect.Centre()) - rect.Size() / 2.f;
    return length(max(outside, 0.f)) + std::min(std::max(outside.x, outside.y), 0.f);
}

YardGround::Line TraceFrom(const VanPoint& start, std::span<const VanPoint> points)
{
    return TracePath(start.position, start.angle, points);
}

} // namespace

YardGround::YardGround(const VanRoutes& routes)
{
    Line entrance = TraceFrom(routes.pathEntry.front(), routes.pathEntry);
    entrance.front() = GetPointByAngle(entrance.front(), -routes.pathEntry.front().angle, -horizon);
    roads.push_back(std::move(entrance));
    AddWaysIn(routes);
    AddWayOut(routes, 1);
    AddWayOut(routes, floorPlan::dockCount);

    const float south = apron.y - 2;
    const float north = backDoor ? backDoor->z : apron.Max().y + 2;
    const float returnX = backDoor ? backDoor->x + 9 : floorPlan::hallMinX + 2;
    fence = {{floorPlan::hallMinX + 2, 0, floorPlan::hallMinZ - 1},
             {floorPlan::hallMinX + 2, 0, south},
             {fenceX, 0, south},
             {fenceX, 0, north},
             {returnX, 0, north},
             {returnX, 0, floorPlan::hallMaxZ + 1}};
    // Between the two doors, or beside the only one.
    gatehouse = {fenceX + 0.8f, 0, leftDoorZ ? (*leftDoorZ + *rightDoorZ) / 2 : *rightDoorZ + 6.5f};
}

// The stretches from the head of the queue through the doors.
void YardGround::AddWaysIn(const VanRoutes& routes)
{
    for (const auto& [place, points] : routes.pathInUnloading) {
        std::optional<float>& doorZ = points.front().aniName == "openleftdoor" ? leftDoorZ : rightDoorZ;
        if (doorZ)
            continue;
        const auto closing =
            std::ranges::find_if(points, [](auto& point) { return point.aniName.starts_with("close"); });
        Line way = TraceFrom(routes.pathEntry.back(), {points.begin(), closing});
        doorZ = way.back().z;
        way.back().x = apron.x + 2;
        roads.push_back(std::move(way));
    }
}

void YardGround::AddWayOut(const VanRoutes& routes, int place)
{
    const VanPoints& exit = routes.ExitOf(place);
    const VanPoint& start = routes.pathOutUnloading.at(place).back();
    Line way = TraceFrom(start, exit);
    way.front() = GetPointByAngle(way.front(), -start.angle, -roadWidth);
    way.back() = GetPointByAngle(way.back(), -exit.back().angle, horizon);
    roads.push_back(std::move(way));
    for (const VanPoint& point : exit) {
        if (point.aniName == "openbackdoor")
            backDoor = point.position;
    }
}

float YardGround::DistanceToAsphalt(Vec2 point) const
{
    float nearest = DistanceToRect(point, apron);
    for (const Line& road : roads)
        nearest = std::min(nearest, DistanceToLine(point, road) - roadWidth / 2);
    return nearest;
}

bool YardGround::IsFree(Vec2 point, float radius) const
{
    return DistanceToAsphalt(point) > pavementWidth + radius && DistanceToLine(point, fence) > 0.5f + radius &&
           distance(point, Vec2(gatehouse.x, gatehouse.z)) > gatehouseRadius + radius;
}

} // namespace qb::art
