#include "logistics/art/presort/BeltCourses.h"

#include "logistics/model/VanGeometry.h"

namespace qb::art {
namespace {

using namespace floorPlan;

constexpr float bend = 1.5f;
// A straight piece beyond a bend, so that a belt meets another square on.
constexpr float overlap = bend + 0.1f;

Vec3 SpurFork(int line)
{
    return Line(line) + Vec3(spurEnd.x, 0, rowBeltZ);
}

} // namespace

Course Rounded(const Course& corners, float reach)
{
    constexpr int pieces = 4;
    Course course{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 from = MoveTowards(corners[i], corners[i - 1], reach);
        const Vec3 to = MoveTowards(corners[i], corners[i + 1], reach);
        for (int piece = 0; piece <= pieces; ++piece)
            course.push_back(CalculateCubicBezierPoint(static_cast<float>(piece) / pieces, from, corners[i], to));
    }
    course.push_back(corners.back());
    return course;
}

Course LaneCourse(int place)
{
    const float z = Dock(place).z;
    return Rounded({{hallMinX, 0, z}, {collectorX, 0, z}, {collectorX, 0, presorter.z}, turntableCentre}, bend);
}

Course LaneFeedCourse(int place)
{
    const Vec3 junction{collectorX, 0, Dock(place).z};
    const Vec3 joined = MoveTowards(junction, {collectorX, 0, presorter.z}, overlap);
    return Rounded({{hallMinX, 0, junction.z}, junction, joined}, bend);
}

Course OutletCourse(int line)
{
    const Vec3 fork = SpurFork(line);
    // The first row is served by the exit straight ahead, and the others by those to the left and the right.
    const bool straightOn = (line - 1) % rowCount == 0;
    Course corners{turntableCentre};
    if (straightOn)
        corners.emplace_back(distributorX, 0, turntableCentre.z);
    corners.insert(corners.end(), {{corners.back().x, 0, fork.z}, fork, Line(line) + spurEnd});
    return Rounded(corners, bend);
}

Course SpurCourse(int line)
{
    const Vec3 fork = SpurFork(line);
    return Rounded({fork - axis::right * overlap, fork, Line(line) + spurEnd}, bend);
}

} // namespace qb::art
