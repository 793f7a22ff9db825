/*
 * Models a line's plot from simple shapes: the painted floor with its markings and furniture, the
 * building site, and the pallet and boxes of the piles. LineFloor and BuildingSite lay out a whole
 * plot and add the smaller models at their places. Flat paint is stacked in coats, each a little
 * above the last, because surfaces at the same height would flicker.
 */
#include "logistics/art/lines/LineProps.h"

#include "logistics/art/lines/LineLayout.h"
#include "logistics/art/lines/Machine.h"
#include "logistics/model/FloorPlan.h"

#include <cmath>

namespace qb::art {
namespace {

constexpr std::uint32_t white = 0xffffff;
constexpr std::uint32_t ink = 0x22304a;
constexpr std::uint32_t steel = 0x8c99b3;
constexpr std::uint32_t cardboard = 0xd9a066;
constexpr std::uint32_t wood = 0xe3bd85;
constexpr std::uint32_t darkWood = 0xa9794a;
constexpr std::uint32_t gold = 0xffc83d;
constexpr std::uint32_t orange = 0xff8a1f;

// Coats of floor paint lie this far above one another.
constexpr float coat = 0.02f;

// Goes round the four corners, each a quarter arc of four points, 16 in all; corner 1 runs from 90
// to 180 degrees. The radius must not exceed half the shorter side, or the arcs cross: the plaque
// under the stars is 1.3 deep, which allows 0.65, and it takes 0.62.
std::vector<Vec2> RoundedOutline(Vec2 size, float radius)
{
    constexpr int steps = 3;
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 side{corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1};
        for (int step = 0; step <= steps; ++step) {
            const float angle = glm::half_pi<float>() * static_cast<float>(corner * steps + step) / steps;
            outline.push_back(side * (size / 2.f - radius) + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

void Star(MeshBuilder& m, Pigment paint)
{
    constexpr int corners = 10;
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / corners;
        outline.push_back((i % 2 == 0 ? 0.52f : 0.25f) * Vec2(std::sin(angle), std::cos(angle)));
    }
    m.Polygon(outline, paint);
}

// The tip points towards +z, so arrows for a way that leads towards -z are turned by 180 degrees.
void Chevron(MeshBuilder& m, Pigment paint)
{
    m.Polygon({{-0.5f, -0.35f}, {0, 0}, {0.5f, -0.35f}, {0.5f, 0}, {0, 0.35f}, {-0.5f, 0}}, paint);
}

void FloorMarkings(MeshBuilder& m, Color color, int level)
{
    const Color mat = color.Lighter(0.45f);
    const Color chalk = color.Lighter(0.9f);
    const Vec3 lift{0, 3 * coat, 0};
    for (const Vec3& pile : {floorPlan::inPile, floorPlan::outPile})
        m.Polygon(RoundedOutline({3.1f, 3.1f}, 0.4f), mat).At(pile + lift);
    m.Polygon(RoundedOutline({5.4f, 6.6f}, 0.6f), mat).At(lineLayout::machine + lift);
    for (int lane = 0; lane < 3; ++lane)
        m.Disc(0.75f, chalk, 10).At(lineLayout::LaneSpot(lane) + lift);
    m.Disc(0.75f, chalk, 10).At(lineLayout::pickUpSpot + lift);
    m.Disc(0.75f, chalk, 10).At(lineLayout::dropSpot + lift);
    // The arrows follow the routes in CrewPaths: these two the way back from the intake, the next
    // three the loaded way to it. They must move when those routes do.
    m.Add(Chevron, chalk).At(-5.6f, lift.y, -1.4f).Repeat(2, {0, 0, 0.7f});
    m.Add(Chevron, chalk).Yaw(180).At(-7.9f, lift.y, -2.9f).Repeat(3, {0, 0, 0.7f});

    m.Polygon(RoundedOutline({6, 1.3f}, 0.62f), color.Darker(0.12f)).At(-3.1f, lift.y, -4.85f);
    // At level 2, stars 0 and 1 are lit. The plaque ends at x -0.1: a fifth star stands at -5.35 +
    // 4 * 1.12 = -0.87, but a sixth would be at 0.25, off the plaque.
    for (int star = 0; star < machine::levels; ++star)
        m.Add(Star, star < level ? Color::Hex(0xfff06a) : color.Darker(0.32f))
            .At(-5.35f + 1.12f * static_cast<float>(star), lift.y + coat, -4.88f)
            .Glowing();
}

void PackingBench(MeshBuilder& m)
{
    m.Box({2.6f, 0.16f, 1.1f}, wood).At(0, 0.9f, 0);
    m.Box({0.16f, 0.9f, 0.9f}, steel).At(1.05f, 0, 0).MirrorX();
    m.Box({0.9f, 0.2f, 0.7f}, cardboard).Yaw(8).At(-0.6f, 1.06f, 0);
    m.Cylinder(0.26f, 0.2f, white, 8).At(0.65f, 1.06f, -0.05f).Tinted();
    m.Disc(0.13f, darkWood, 6).At(0.65f, 1.27f, -0.05f);
}

void PottedPlant(MeshBuilder& m)
{
    m.Cone(0.3f, 0.42f, 0.6f, white, 6);
    m.Sphere(0.55f, 0x3fbf5f, 6).At(0, 0.5f, 0);
}

void TrafficCone(MeshBuilder& m)
{
    m.Box({0.9f, 0.1f, 0.9f}, orange);
    m.Cone(0.36f, 0.08f, 1.1f, orange, 6).At(0, 0.1f, 0);
    m.Cone(0.28f, 0.21f, 0.26f, white, 6).At(0, 0.5f, 0);
}

void Trestle(MeshBuilder& m)
{
    m.Box({3.4f, 0.5f, 0.14f}, white).At(0, 0.85f, 0);
    // A little higher and deeper than the board, so that the red blocks stand out from it on both
    // faces.
    m.Box({0.45f, 0.52f, 0.17f}, 0xef6156).At(-1.35f, 0.84f, 0).Repeat(4, {0.9f, 0, 0});
    m.TaperedBox({0.16f, 1.45f, 0.8f}, {0.16f, 0.2f}, steel).At(1.75f, 0, 0).MirrorX();
}

// The new machine, still in its crate.
void Crate(MeshBuilder& m, Color color)
{
    m.Box({3.6f, 2.2f, 3.2f}, wood).Striped(axis::up, 0.74f, 0.07f);
    m.Box({0.34f, 2.2f, 0.34f}, darkWood).At(1.7f, 0, 1.5f).MirrorX().MirrorZ();
    m.Beam({-1.6f, 0.2f, -1.6f}, {1.6f, 1.7f, -1.6f}, 0.24f, darkWood);
    m.Beam({-1.8f, 0.2f, 1.4f}, {-1.8f, 1.7f, -1.4f}, 0.24f, darkWood);
    m.TaperedBox({4, 0.7f, 3.6f}, {3.6f, 3.2f}, color).At(0, 1.8f, 0);
}

void DashedBorder(MeshBuilder& m, Color color)
{
    // The edge follows the plot's size but the counts do not: eight dashes reach from x -7 to 7,
    // and five from z -4 to 4.
    const Vec2 edge = floorPlan::plotSize / 2.f - 0.7f;
    m.Quad({1.3f, 0.3f}, color).At(-7, 2 * coat, edge.y).Repeat(8, {2, 0, 0}).MirrorZ();
    m.Quad({0.3f, 1.3f}, color).At(edge.x, 2 * coat, -4).Repeat(5, {0, 0, 2}).MirrorX();
}

} // namespace

void LinePallet(MeshBuilder& m)
{
    m.Box({2.6f, 0.22f, 0.36f}, darkWood).At(0, 0, -1.1f).Repeat(3, {0, 0, 1.1f});
    m.Box({2.7f, palletHeight - 0.22f, 2.7f}, wood).At(0, 0.22f, 0).Striped(0.54f, 0.14f);
}

void PileCarton(MeshBuilder& m)
{
    // Sides of 1.12 leave room in the 1.24 cell for the turn that Pile gives each box: at 6
    // degrees the carton spans 1.23.
    m.Box({1.12f, pileCell.y - 0.02f, 1.12f}, cardboard);
    m.Quad({1.12f, 0.28f}, 0xf6dfb8).At(0, pileCell.y - 0.01f, 0);
    m.Quad({0.46f, 0.32f}, white).Pitch(-90).At(0.2f, 0.42f, -0.57f).Tinted();
}

void PackedParcel(MeshBuilder& m)
{
    m.Box({1.1f, pileCell.y - 0.04f, 1.1f}, white).Tinted();
    // The bands are 0.02 higher and 0.03 longer than the box, so they show on its top and sides,
    // and they stay white because they are not Tinted.
    m.Box({1.13f, pileCell.y - 0.02f, 0.22f}, white).NoShadow();
    m.Box({0.22f, pileCell.y - 0.02f, 1.13f}, white).NoShadow();
}

void LineFloor(MeshBuilder& m, Color color, int level)
{
    // The lower coat shows as a border 0.25 wide round the upper one. The markings lie on the
    // third coat and the stars on the fourth.
    m.Polygon(RoundedOutline(floorPlan::plotSize, 1.2f), color.Lighter(0.2f)).At(0, coat, 0);
    m.Polygon(RoundedOutline(floorPlan::plotSize - 0.5f, 1), color.Lighter(0.7f))
        .At(0, 2 * coat, 0)
        .Checked(1.5f, 0.025f);
    m.Add(FloorMarkings, color, level);
    m.Add(PackingBench).At(-0.4f, 0, -3.1f);
    if (level > 1)
        m.Add(PottedPlant).At(-3.5f, 0, 3.6f);
    if (level > 3)
        m.Add(PottedPlant).At(8, 0, 5.1f);
}

void BuildingSite(MeshBuilder& m, Color color)
{
    m.Polygon(RoundedOutline(floorPlan::plotSize, 1.2f), color.Mix(Color::Hex(0xd5dae6), 0.82f)).At(0, coat, 0);
    m.Add(DashedBorder, color);
    m.Add(Crate, color).At(0.6f, 0, 0.8f);
    m.Add(Trestle).At(-3.4f, 0, -4);
    m.Add(Trestle).Yaw(90).At(-6.6f, 0, -0.6f);
    for (const Vec3& place : {Vec3(-6.8f, 0, -4), Vec3(4.6f, 0, -4), Vec3(6.6f, 0, -3.2f)})
        m.Add(TrafficCone).At(place);
    // Repeat comes before Yaw, so the row of planks turns as a whole. The loose plank lies on top
    // at 0.22, the thickness of the row.
    m.Box({3.6f, 0.22f, 0.6f}, wood).At(0, 0, -0.7f).Repeat(3, {0, 0, 0.7f}).Yaw(70).At(5.8f, 0, 1.8f);
    m.Box({3.6f, 0.22f, 0.6f}, darkWood).Yaw(58).At(5.8f, 0.22f, 1.8f);
    m.Cylinder(0.45f, 0.8f, 0xdfe5f0, 8).At(-3.4f, 0, 2.4f).Repeat(2, {-0.7f, 0, 0.9f});
    m.Disc(0.37f, color, 8).At(-3.4f, 0.81f, 2.4f).Repeat(2, {-0.7f, 0, 0.9f});
}

void NumberPost(MeshBuilder& m)
{
    m.Cone(0.45f, 0.3f, 0.2f, ink, 6);
    m.Box({0.16f, 1.6f, 0.16f}, steel);
}

void Padlock(MeshBuilder& m)
{
    m.BevelBox({2.3f, 1.8f, 0.8f}, 0.22f, gold).Glowing(0.4f);
    // Pitch stands the ring upright before Scale stretches its height. The lower half is hidden in
    // the body, whose top is at 1.8.
    m.Torus(0.68f, 0.2f, 0x9fadc9, 10).Centred().Pitch(90).Scale({1, 1.3f, 1}).At(0, 1.85f, 0);
    m.Disc(0.27f, ink, 8).Pitch(-90).At(0, 1.08f, -0.41f);
    m.Quad({0.22f, 0.6f}, ink).Pitch(-90).At(0, 0.72f, -0.41f);
}

} // namespace qb::art
