#pragma once

#include "engine/render/Mesh.h"

#include <functional>

// The small movements of the scenery. Each is a plain function of the time, so it keeps no state and needs working out
// only for a frame that is drawn.
namespace qb::art::scenery {

struct Placement {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float scale = 1;
};

using Motion = std::function<Placement(double seconds)>;

struct Mover {
    MeshRef mesh;
    Motion motion;
    // Borne by a prop of its own, as a cabin by its wheel, or by the air, as smoke: it goes where it is taken, and has
    // no way of its own to keep clear.
    bool carried = false;
};

// Points on the ground, as (x, z).
using Course = std::vector<Vec2>;

// The course with its corners cut into bends that begin at most `reach` before them.
Course Rounded(const Course& course, float reach);
// A course that runs beside another, so far to its right.
Course Beside(const Course& course, float distance);
// A closed course that runs up one side of another and down the other side.
Course ThereAndBack(const Course& course, float distance);
float Length(const Course& course);
// So far along the course, with +x pointing the way.
Placement Along(const Course& course, float distance);

// Turns about its own z axis, like sails or a wheel.
Motion Spin(Vec3 hub, float yaw, float period);
// Turns about the upright.
Motion Revolve(Vec3 at, float period);
// Rocks on the water, or hangs in the air.
Motion Bob(Vec3 at, float yaw, float height = 0.08f);
// Flies or swims round and round.
Motion Circle(Vec3 centre, float radius, float period, float phase = 0);
// Follows the course, from `start` units along it, and begins again at its end.
Motion Travel(Course course, float speed, float start = 0, float height = 0);
// Goes back and forth, easing into either end.
Motion Shuttle(Vec3 from, Vec3 to, float period, float phase = 0);
// A puff that rises, swells and is gone.
Motion Drift(Vec3 from, float size, float phase);
// Comes swaying down to the ground, and melts away there.
Motion Fall(Vec3 to, float size, float phase);
// Adds a spring to the step of another motion.
Motion Hopping(Motion motion, float height, float period, float phase = 0);

} // namespace qb::art::scenery
