#pragma once

#include "logistics/model/FloorPlan.h"

#include <vector>

// The middle lines of the belts, on the ground and in the direction of travel. The parcels' own paths, in
// assets/tables/local/conveyor_path.json, must keep to them.
namespace qb::art {

using Course = std::vector<Vec3>;

inline const Vec3 turntableCentre = floorPlan::presorter + Vec3(3.5f, 0, 0);
constexpr float turntableRadius = 2.7f;

// The course through these points, with its corners rounded off from this far before to as far behind them.
Course Rounded(const Course& corners, float reach);

// From the dock of a place from 1, over the collector, to the turntable.
Course LaneCourse(int place);
// The part of that up to where it has joined the collector.
Course LaneFeedCourse(int place);
// From the turntable to the in pile of a line from 1.
Course OutletCourse(int line);
// The part of that from where it leaves the row's belt.
Course SpurCourse(int line);

} // namespace qb::art
