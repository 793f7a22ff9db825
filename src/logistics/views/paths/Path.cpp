/*
 * Keeps a polyline's points together with two tables derived from them, the distance of each point
 * and the heading after it, and samples both by distance. The methods here that change points
 * rebuild the tables through UpdateDistanceList. RotateDirection and ScaleDistance alter the
 * tables alone, so their effect lasts until the next rebuild.
 */
#include "logistics/views/paths/Path.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace qb {
namespace {

// A squared length, which stands for a segment 0.001 long.
constexpr float shortestSquaredSegment = 1e-6f;

} // namespace

Path::Path(std::vector<Vec3> points) : points(std::move(points))
{
    UpdateDistanceList();
}

Path Path::FromMarkers(const GameObject& root)
{
    Path path;
    for (const GameObject* marker : root.Children())
        path.AppendPoint(marker->Position());
    path.UpdateDistanceList();
    return path;
}

void Path::UpdateDistanceList()
{
    // The leading 0 gives even an empty path an entry, so Length() is 0 there.
    distanceList = {0};
    rotationList.clear();
    Quat heading(1, 0, 0, 0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 segment = points[i] - points[i - 1];
        // A segment this short has no dependable direction, so it keeps the heading of the one
        // before.
        if (dot(segment, segment) >= shortestSquaredSegment)
            heading = LookRotation(segment);
        distanceList.push_back(distanceList.back() + length(segment));
        rotationList.push_back(heading);
    }
    // The last point starts no segment; it repeats the final heading, so that there is one for
    // every point.
    rotationList.push_back(heading);
}

void Path::Append(std::span<const Path> paths)
{
    // Joined in a separate list, so that this path may itself be among those appended.
    std::vector<Vec3> joined = points;
    for (const Path& path : paths)
        joined.insert(joined.end(), path.points.begin(), path.points.end());
    *this = Path(std::move(joined));
}

void Path::AddPoint(int index, Vec3 point)
{
    points.insert(Holds(index) ? points.begin() + index : points.end(), point);
    UpdateDistanceList();
}

void Path::RemovePoint(int index)
{
    if (!Holds(index)) {
        Log::Error("RemovePoint error point {}", index);
        return;
    }
    points.erase(points.begin() + index);
    UpdateDistanceList();
}

std::optional<Vec3> Path::GetPoint(int index) const
{
    if (Holds(index))
        return points[index];
    Log::Error("GetPoint error point {}", index);
    return std::nullopt;
}

bool Path::SetPoint(int index, Vec3 point)
{
    if (!Holds(index)) {
        Log::Error("SetPoint error point {}", index);
        return false;
    }
    points[index] = point;
    UpdateDistanceList();
    return true;
}

Vec3 Path::GetPointAtDistance(float distance) const
{
    Quat heading;
    return GetPointAtDistance(distance, heading);
}

Vec3 Path::GetPointAtDistance(float distance, Quat& rotation) const
{
    if (distance <= 0) {
        rotation = rotationList.front();
        return GetHeadPosition();
    }
    // The segment found starts before the distance and ends at or after it, so it has a length.
    const auto end = std::lower_bound(distanceList.begin() + 1, distanceList.end(), distance);
    if (end == distanceList.end()) {
        rotation = rotationList.back();
        return GetTailPosition();
    }
    // With distances 0, 3 and 7, a distance of 5 finds the end at 7, so segment is 1, start is 3
    // and the mix is (5 - 3) / (7 - 3) = 0.5.
    const auto segment = end - distanceList.begin() - 1;
    const float start = distanceList[segment];
    rotation = rotationList[segment];
    return mix(points[segment], points[segment + 1], (distance - start) / (*end - start));
}

void Path::RotateDirection(Quat turn)
{
    for (Quat& heading : rotationList)
        heading *= turn;
}

void Path::ScaleDistance(float ratio)
{
    // The points stay put: at ratio 2 a path of length 7 is sampled from 0 to 14.
    for (float& distance : distanceList)
        distance *= ratio;
}

} // namespace qb
