/*
 * Shapes courses on the ground and turns them, or fixed points, into functions from time to
 * placement. Cycle reduces the time to a fraction of a period, and Wave makes a swing of that
 * fraction. Travel measures its course once and then asks Along for the place and heading at each
 * moment. The motions capture their arguments by value, so they outlive the call that made them.
 */
#include "logistics/art/scenery/Motion.h"

#include <cmath>

namespace qb::art::scenery {
namespace {

// How far through its cycle something is, from 0 to 1.
float Cycle(double seconds, float period, float phase = 0)
{
    // The division is done in double, as a float would lose the fraction once the seconds grow
    // large. Rounding down also brings a negative phase into range: -0.05 becomes 0.95.
    const double cycles = seconds / period + phase;
    return static_cast<float>(cycles - std::floor(cycles));
}

// Half a cycle gives a single hump, from 0 up to 1 and back, which is why Drift, Fall and Hopping
// pass in half their fraction.
float Wave(float cycle)
{
    return std::sin(glm::radians(360 * cycle));
}

Vec2 PointAt(const Course& course, float distance)
{
    // Distances off either end carry on straight along the outer leg, which Along relies on. On
    // legs of 10 and 5, a distance of 17 leaves 7 for the second leg and lands 2 beyond its end.
    // Legs without length are passed over.
    for (std::size_t i = 1; i < course.size(); ++i) {
        const float leg = glm::distance(course[i - 1], course[i]);
        if (leg > 0 && (distance <= leg || i + 1 == course.size()))
            return glm::mix(course[i - 1], course[i], distance / leg);
        distance -= leg;
    }
    return course.back();
}

} // namespace

Course Rounded(const Course& course, float reach)
{
    constexpr int steps = 6;
    Course rounded{course.front()};
    for (std::size_t i = 1; i + 1 < course.size(); ++i) {
        const Vec2 corner = course[i];
        const auto towards = [&](Vec2 neighbour) {
            // The cap of 0.48 keeps the bends at both ends of one leg from overlapping. On a leg
            // of 10, a reach of 6 is cut to 4.8.
            return glm::mix(corner, neighbour, std::min(0.48f, reach / glm::distance(corner, neighbour)));
        };
        const Vec2 from = towards(course[i - 1]), to = towards(course[i + 1]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // Mixing twice traces a quadratic curve that leaves and meets the legs in their own
            // direction.
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    rounded.push_back(course.back());
    return rounded;
}

Course Beside(const Course& course, float distance)
{
    Course beside;
    for (std::size_t i = 0; i < course.size(); ++i) {
        // An end has only one leg to go by, so the other counts as zero. Neighbouring points must
        // differ, and the course must not double straight back, or there is no direction to
        // normalise.
        const Vec2 before = i > 0 ? glm::normalize(course[i] - course[i - 1]) : Vec2(0);
        const Vec2 after = i + 1 < course.size() ? glm::normalize(course[i + 1] - course[i]) : Vec2(0);
        const Vec2 way = glm::normalize(before + after);
        beside.push_back(course[i] + Vec2(way.y, -way.x) * distance);
    }
    return beside;
}

Course ThereAndBack(const Course& course, float distance)
{
    Course round = Beside(course, distance);
    const Course back = Beside(Course(course.rbegin(), course.rend()), distance);
    round.insert(round.end(), back.begin(), back.end());
    // It closes on a straight, where the heading is the same before and after.
    const Vec2 seam = glm::mix(round[0], round[1], 0.5f);
    // The old first point is appended before it is overwritten below. A course of two points thus
    // gives six, with the seam both first and last.
    round.insert(round.end(), {round.front(), seam});
    round.front() = seam;
    return Rounded(round, distance);
}

float Length(const Course& course)
{
    float length = 0;
    for (std::size_t i = 1; i < course.size(); ++i)
        length += glm::distance(course[i - 1], course[i]);
    return length;
}

Placement Along(const Course& course, float distance)
{
    // Steering by two points, as by two axles, keeps the heading from jumping at the corners.
    constexpr float halfWheelbase = 1.5f;
    const Vec2 at = PointAt(course, distance);
    // Near the ends one of these points lies off the course, and PointAt's straight extension
    // keeps the heading steady there.
    const Vec2 way = PointAt(course, distance + halfWheelbase) - PointAt(course, distance - halfWheelbase);
    // A positive yaw turns +x towards -z, hence the minus: a way along +z gives -90 degrees.
    return {{at.x, 0, at.y}, Yaw(glm::degrees(std::atan2(-way.y, way.x)))};
}

Motion Spin(Vec3 hub, float yaw, float period)
{
    return [=](double seconds) { return Placement{hub, Euler({0, yaw, 360 * Cycle(seconds, period)})}; };
}

Motion Revolve(Vec3 at, float period)
{
    return [=](double seconds) { return Placement{at, Yaw(360 * Cycle(seconds, period))}; };
}

Motion Bob(Vec3 at, float yaw, float height)
{
    return [=](double seconds) {
        // The phase comes from the place, so neighbours rock out of step without being given a
        // phase.
        const float phase = at.x * 0.37f + at.z * 0.11f;
        // One is added to the wave so that the lift runs from 0 to twice the height and never dips
        // below the given place.
        return Placement{at + axis::up * height * (1 + Wave(Cycle(seconds, 5, phase))),
                         Yaw(yaw + 3 * Wave(Cycle(seconds, 9, phase)))};
    };
}

Motion Circle(Vec3 centre, float radius, float period, float phase)
{
    return [=](double seconds) {
        // One turn both places and faces the mover, so it shows the centre the same side all the
        // way round.
        const Quat turn = Yaw(360 * Cycle(seconds, period, phase));
        return Placement{centre + turn * axis::forward * radius, turn};
    };
}

Motion Travel(Course course, float speed, float start, float height)
{
    const float length = Length(course);
    return [=, course = std::move(course)](double seconds) {
        // The course must have some length. At 100 units and a speed of 8 a run takes 12.5
        // seconds, and a start of 25 is a phase of 0.25.
        Placement placement = Along(course, length * Cycle(seconds, length / speed, start / length));
        placement.position.y = height;
        return placement;
    };
}

Motion Shuttle(Vec3 from, Vec3 to, float period, float phase)
{
    // At phase 0 it sets out from the middle towards `to`, and gets there after a quarter of the
    // period.
    return
        [=](double seconds) { return Placement{glm::mix(from, to, 0.5f + Wave(Cycle(seconds, period, phase)) / 2)}; };
}

Motion Drift(Vec3 from, float size, float phase)
{
    return [=](double seconds) {
        const float age = Cycle(seconds, 6, phase);
        // The scale is 0.02 of the size at both ends of the cycle, which hides the jump back to
        // the start.
        return Placement{from + Vec3(2.5f * age * age, 6 * age, -2 * age * age) * size, Yaw(120 * age),
                         size * (0.02f + Wave(age / 2))};
    };
}

Motion Fall(Vec3 to, float size, float phase)
{
    return [=](double seconds) {
        const float age = Cycle(seconds, 8, phase);
        // It falls 18 units and drifts 3 along z. The cap holds the full size from about 8% to 92%
        // of the way, so that it shrinks only at either end.
        return Placement{to + Vec3(0.9f * Wave(2 * age + 5 * phase), 18 * (1 - age), 3 * age), Yaw(30 * Wave(3 * age)),
                         size * std::min(1.f, 0.02f + 4 * Wave(age / 2))};
    };
}

Motion Hopping(Motion motion, float height, float period, float phase)
{
    return [=, motion = std::move(motion)](double seconds) {
        Placement placement = motion(seconds);
        // The hop is added to the height the inner motion gives and is never negative, so feet
        // don't sink below it.
        placement.position.y += height * Wave(Cycle(seconds, period, phase) / 2);
        return placement;
    };
}

} // namespace qb::art::scenery
