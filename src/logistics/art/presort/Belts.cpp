/*
 * Turns the middle lines from BeltCourses into meshes: a frame on trestles, and apart from it a
 * striped surface that can scroll. Intake and outlets go through the same Frame and Surface
 * helpers, and a frame and its surface must be given the same course or they part company. Where
 * belts share ground, one surface is laid slightly lower than the other. The hood, cover and gate
 * are built about the origin, for the caller to place.
 */
#include "logistics/art/presort/Belts.h"

#include "logistics/art/presort/BeltCourses.h"
#include "logistics/art/scenery/Palette.h"
#include "logistics/views/presort/PresortPackage.h"
#include "logistics/views/presort/PresortingMachine.h"

namespace qb::art::belts {
namespace {

using namespace floorPlan;
using namespace scenery;

constexpr Pigment rubber = 0x525d78;
constexpr float surfaceWidth = beltWidth - 0.3f;
constexpr float frameWidth = beltWidth + 0.3f;
constexpr float frameDepth = 0.42f;
// The layers above this must keep their order: the white edging lies at beltHeight - 0.07, and the
// surface between beltHeight - 0.02 and, with the full branchDrop, beltHeight - 0.04.
constexpr float frameTop = beltHeight - 0.1f;
// A branch lies this far below the belt that it joins, so that their patterns do not flicker.
constexpr float branchDrop = 0.02f;

std::vector<Vec2> Outline(const Course& course, float width)
{
    std::vector<Vec2> left, right;
    for (std::size_t i = 0; i < course.size(); ++i) {
        // At the first point there is no step before, and at the last none after, so the clamped
        // index gives a zero vector. This relies on Normalized turning zero into zero, which
        // leaves the direction to the other step.
        const Vec3 before = Normalized(course[i] - course[i > 0 ? i - 1 : i]);
        const Vec3 after = Normalized(course[std::min(i + 1, course.size() - 1)] - course[i]);
        // The offset stays at half the width even in a corner, so a sharp right angle would pinch
        // the belt to about 0.71 of its width. Courses should therefore come with rounded corners.
        const Vec3 side = cross(axis::up, Normalized(before + after)) * (width / 2);
        left.emplace_back(course[i].x - side.x, course[i].z - side.z);
        right.emplace_back(course[i].x + side.x, course[i].z + side.z);
    }
    // Up one side and back down the other, which closes the polygon without crossing itself.
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

void Trestles(MeshBuilder& m, Vec3 from, Vec3 to)
{
    constexpr float spacing = 5;
    const float span = distance(from, to);
    // The short pieces of a rounded bend end here and get no trestles.
    if (span < spacing / 2)
        return;
    // Rounded up, so that the gaps do not exceed the spacing: a span of 12 gets three trestles 4
    // apart, the first 2 from the start.
    const int count = static_cast<int>(std::ceil(span / spacing));
    const Vec3 step = (to - from) / static_cast<float>(count);
    const float yaw = std::abs(step.x) > std::abs(step.z) ? 0 : 90;
    m.TaperedBox({0.6f, frameTop - 0.05f, frameWidth + 0.5f}, {0.45f, frameWidth + 0.15f}, slate)
        .Yaw(yaw)
        .At(from + step / 2.f)
        .Repeat(count, step);
}

void Frame(MeshBuilder& m, const Course& course, Color paint)
{
    m.Prism(Outline(course, frameWidth), frameDepth, paint).At(0, frameTop - frameDepth, 0);
    m.Ribbon(course, surfaceWidth + 0.24f, white).At(0, frameTop + 0.03f, 0);
    for (std::size_t i = 1; i < course.size(); ++i)
        Trestles(m, course[i - 1], course[i]);
}

// The stripes are as long as it takes for this rate of scrolling to match the parcels' speed.
void Surface(MeshBuilder& m, const Course& course, float scrollRate, float drop)
{
    // Scrolling counts in pattern lengths, so at a speed of 6 and a rate of 2 the pattern would be
    // 3 long. The rate must not be zero.
    m.Ribbon(course, surfaceWidth, rubber)
        .Striped(-PresortPackage::defaultSpeed / scrollRate, 0.16f)
        .At(0, beltHeight - 0.02f - drop, 0);
}

// The outermost lanes run all the way to the turntable, and the others join them.
Course IntakeCourse(int place)
{
    return place == 1 || place == dockCount ? LaneCourse(place) : LaneFeedCourse(place);
}

// A slide in the line's colour, from the end of a spur down towards -z.
void Chute(MeshBuilder& m, Color paint)
{
    m.Wedge({1.2f, 0.6f, surfaceWidth}, mist).Yaw(-90).At(0, 0.36f, -0.6f);
    m.Extrude({{0.3f, 0}, {0.3f, 1.25f}, {-0.2f, 1.25f}, {-1.25f, 0.65f}, {-1.25f, 0}}, 0.34f, paint)
        .Yaw(-90)
        .At(beltWidth / 2 + 0.02f, 0, 0)
        .MirrorX();
}

// The lamp across the belt from a spur, which tells whose it is.
void SpurLamp(MeshBuilder& m, Color paint)
{
    m.Box({0.9f, 1.45f, 0.35f}, white);
    m.Dome(0.36f, paint, 6).At(0, 1.45f, 0).Glowing(0.6f);
}

} // namespace

void IntakeFrame(MeshBuilder& m, PresortStyle style)
{
    for (int place = 1; place <= dockCount; ++place)
        Frame(m, IntakeCourse(place), style.body);
}

void IntakeSurface(MeshBuilder& m)
{
    for (int place = 1; place <= dockCount; ++place) {
        // Three levels, because both outermost lanes reach the turntable: the first lies on top,
        // the last 0.01 lower, and those between 0.02 lower, so they clear whichever of the two
        // they join.
        const float drop = place == 1 ? 0 : place == dockCount ? branchDrop / 2 : branchDrop;
        Surface(m, IntakeCourse(place), PresortingMachine::mainBeltScroll, drop);
    }
}

void LaneHood(MeshBuilder& m, PresortStyle style)
{
    m.BevelBox({1.8f, 2.6f, 2.8f}, 0.25f, style.trim).At(1, 0, 0);
    m.BevelBox({2, 0.3f, 3}, 0.12f, white).At(1, 2.4f, 0);
    m.Box({1.86f, 1.25f, surfaceWidth}, ink).At(1, beltHeight, 0);
    m.Box({1.1f, 0.35f, 2.84f}, white).At(1, 1.5f, 0);
    m.Dome(0.32f, 0x5dffa0, 6).At(1, 2.7f, 0).Glowing();
}

void LaneCover(MeshBuilder& m)
{
    constexpr float length = collectorX - hallMinX - 1.3f;
    m.BevelBox({length, 0.75f, frameWidth + 0.25f}, 0.2f, steel).At(length / 2, 0.55f, 0);
    // The two bands sit 1 from either end of the cover, at 1 and at length - 1.
    m.Box({0.3f, 0.8f, frameWidth + 0.32f}, gold).At(1, 0.55f, 0).Repeat(2, {length - 2, 0, 0});
}

void OutletFrame(MeshBuilder& m, PresortStyle style, int line)
{
    Frame(m, OutletCourse(line), style.body);
    for (int served = line; served >= 1; served -= rowCount) {
        if (served != line)
            Frame(m, SpurCourse(served), style.body);
        const Color paint = StyleOfLine(style.theme, served).color;
        m.Add(Chute, paint).At(Line(served) + spurEnd);
        m.Add(SpurLamp, paint).At(Line(served) + Vec3(spurEnd.x - 1.6f, 0, rowBeltZ + frameWidth / 2));
    }
}

void OutletSurface(MeshBuilder& m, int line)
{
    Surface(m, OutletCourse(line), PresortingMachine::outBeltScroll, 0);
    for (int served = line - rowCount; served >= 1; served -= rowCount)
        Surface(m, SpurCourse(served), PresortingMachine::outBeltScroll, branchDrop);
}

void Gate(MeshBuilder& m)
{
    m.Box({0.4f, 2.1f, 0.4f}, slate).At(0, 0, 1.25f).MirrorZ();
    m.Dome(0.28f, red, 6).At(0, 2.1f, 1.25f).MirrorZ().Glowing(0.7f);
    m.Box({0.2f, 0.6f, 2.2f}, white).At(0, 1.25f, 0);
    // Slightly thicker than the white bar, so that the red shows on both its faces.
    m.Box({0.24f, 0.64f, 0.42f}, red).At(0, 1.23f, -0.8f).Repeat(3, {0, 0, 0.8f});
}

} // namespace qb::art::belts
