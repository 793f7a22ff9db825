/*
 * Turns marker children into chains of straight segments and moves walkers along them by distance.
 * Each point stores the length and heading of the segment that starts there, so a segment index
 * and a distance are enough to place a walker. The queue is measured back from the end of the last
 * segment.
 */
#include "logistics/views/lines/GeneratorPath.h"

#include <algorithm>

namespace qb {
namespace {

constexpr float longestTurn = 0.5f;
constexpr float queueSpacing = 1;

std::vector<GeneratorPath::PathPoint> ReadMarkers(const GameObject& root, float height)
{
    std::vector<GeneratorPath::PathPoint> points;
    for (const GameObject* marker : root.Children())
        points.push_back({{marker->LocalPosition().x, height, marker->LocalPosition().z}, marker->LocalRotation()});
    // The last point starts no segment: it keeps its marker's rotation, with a distance and radius
    // of 0.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 segment = points[i + 1].position - points[i].position;
        points[i].distance = length(segment);
        points[i].rotation = LookRotation(segment);
        points[i].radius = std::min(points[i].distance / 2, longestTurn);
    }
    return points;
}

} // namespace

void GeneratorPath::OnCreate()
{
    for (const Ref<GameObject>& root : patheRoots)
        pathes.emplace_back(ReadMarkers(*root, GetObject().LocalPosition().y));
}

GeneratorPath::Path::Path(std::vector<PathPoint> pathPoints) : points(std::move(pathPoints))
{
    for (int i = 0; i <= LastSegment(); ++i)
        totalDistance += points[i].distance;
    ResetPause();
}

GeneratorPath::Anchor GeneratorPath::Path::GetAnchorFromEnd(float distance) const
{
    // With segments of 2 and 3, a distance of 4 uses up the last one and leaves 1, which gives
    // segment 0 at 1. A distance beyond the whole path gives the start.
    float left = std::max(distance, 0.f);
    for (int i = LastSegment(); i >= 0; --i) {
        if (points[i].distance > left)
            return {i, points[i].distance - left};
        left -= points[i].distance;
    }
    return {};
}

bool GeneratorPath::Path::Move(Anchor& anchor, float distance, float* overrun) const
{
    // With the same lengths, a step of 1 from segment 0 at 1.5 gives segment 1 at 0.5. One long
    // step can cross several segments.
    anchor.Distance += distance;
    while (anchor.Distance >= points[anchor.Index].distance) {
        if (anchor.Index >= LastSegment()) {
            if (overrun)
                *overrun = anchor.Distance - points[anchor.Index].distance;
            anchor.Distance = points[anchor.Index].distance;
            return true;
        }
        anchor.Distance -= points[anchor.Index++].distance;
    }
    return false;
}

Vec3 GeneratorPath::Path::GetPoint(Anchor anchor, Quat& rotation) const
{
    const PathPoint& from = points[anchor.Index];
    // A radius of 0 fails the comparison for an anchor at 0, so nothing is divided by it.
    rotation =
        anchor.Distance < from.radius ? Slerp(rotation, from.rotation, anchor.Distance / from.radius) : from.rotation;
    if (from.distance <= 0)
        return from.position;
    return mix(from.position, points[anchor.Index + 1].position, std::clamp(anchor.Distance / from.distance, 0.f, 1.f));
}

void GeneratorPath::Path::ResetPause()
{
    pauseCount = 0;
    pauseAnchor = GetAnchorFromEnd(0);
}

void GeneratorPath::Path::AppendPause()
{
    // The first to queue puts the stop 1 before the end, the second 2 before it.
    pauseAnchor = GetAnchorFromEnd(queueSpacing * static_cast<float>(++pauseCount));
}

} // namespace qb
