/*
 * Models the presorter's house, scanner arch, turntable and arm, and sets them moving. The mesh
 * functions each draw one part about its own origin; PresorterBody and GearArm then place the
 * parts as a tree of nodes, and the two Moves functions animate those nodes by name. Renaming a
 * node therefore means renaming it in the animation too, including "Spinner", which PresorterRoof
 * supplies. Whatever must turn or slide by itself needs a node and a mesh of its own, with its
 * origin on the pivot.
 */
#include "logistics/art/presort/Presorter.h"

#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "logistics/art/presort/BeltCourses.h"
#include "logistics/art/presort/PresorterRoof.h"
#include "logistics/art/scenery/Palette.h"

namespace qb::art {
namespace {

using namespace scenery;
using floorPlan::beltHeight;

// The house stands 0.8 beyond the collector in x, and House shifts its mouths back by the same
// amount.
const Vec3 housePlace{floorPlan::collectorX + 0.8f, 0, floorPlan::presorter.z};
const Vec3 archPlace = floorPlan::presorter - Vec3(0.2f, 0, 0);
const Vec3 armPlace = turntableCentre + Vec3(3.6f, 0, -3.3f);
const Vec3 houseSize{5.8f, 4.4f, 5.2f};
constexpr Pigment scanLight = 0x6ff5ff;

// Its axle runs along x.
void Gear(MeshBuilder& m, float radius, Color paint)
{
    // The wheel is built about y and then rolled onto x, so that the Pitch channel in BodyMoves
    // spins it about its axle.
    const auto wheel = [&](MeshBuilder& w) {
        w.Cylinder(radius * 0.8f, 0.24f, paint);
        w.Box({radius * 0.3f, 0.22f, radius * 0.36f}, paint).At(radius * 0.85f, 0, 0).Around(8);
        w.Cylinder(radius * 0.3f, 0.34f, white, 6);
    };
    m.Add(wheel).Roll(90);
}

// The mouth through which a belt enters a wall that looks along -z.
void Mouth(MeshBuilder& m, Color paint)
{
    m.BevelBox({2.9f, 2.9f, 0.7f}, 0.2f, paint);
    m.Box({1.9f, 1.5f, 0.74f}, ink).At(0, beltHeight, 0);
    // Four strips at x -0.69, -0.23, 0.23 and 0.69. They hang from the top of the opening, 1.5
    // above the belt, down to 0.85. Wall, opening and strips are each a little deeper than the
    // last, so the later ones show in front.
    m.Box({0.36f, 0.65f, 0.8f}, slate).At(-0.69f, beltHeight + 0.85f, 0).Repeat(4, {0.46f, 0, 0});
}

// A screen with a bar chart, on a wall that looks along -z.
void Screen(MeshBuilder& m)
{
    m.Box({1.6f, 1.5f, 0.16f}, white);
    m.Box({1.36f, 1.26f, 0.2f}, ink).At(0, 0.12f, 0);
    for (int bar = 0; bar < 3; ++bar) {
        const float place = static_cast<float>(bar);
        // The bars are 0.4, 0.66 and 0.92 high, at x -0.38, 0 and 0.38.
        m.Box({0.26f, 0.4f + 0.26f * place, 0.24f}, 0x5dffa0).At(0.38f * (place - 1), 0.26f, 0).Glowing();
    }
}

void House(MeshBuilder& m, PresortStyle style)
{
    const Vec3 half = houseSize / 2.f;
    const float collector = floorPlan::collectorX - housePlace.x;
    m.RoundedBox({houseSize.x + 0.4f, 0.5f, houseSize.z + 0.4f}, 0.6f, slate);
    m.BevelBox(houseSize, 0.35f, style.body);
    // This band ends at 4.5, 0.1 above the walls, and PresorterBody sets the roof at that height.
    m.BevelBox({houseSize.x + 0.5f, 0.6f, houseSize.z + 0.5f}, 0.22f, white).At(0, houseSize.y - 0.5f, 0);
    // The collector lies at x -0.8 here, so the mouths on both z sides stay in line with the belt
    // that runs through them.
    m.Add(Mouth, style.trim).At(collector, 0, half.z).MirrorZ();
    m.Add(Mouth, style.trim).Yaw(90).At(half.x, 0, 0);

    m.Add(Screen).At(1.65f, 1.9f, -half.z);
    for (int button = 0; button < 3; ++button)
        m.Box({0.3f, 0.3f, 0.2f}, Bright(button))
            .At(1.2f + 0.45f * static_cast<float>(button), 1.25f, -half.z)
            .Glowing();
    // The window behind the gears.
    m.Box({0.12f, 2.8f, 4.2f}, white).At(-half.x, 0.8f, 0);
    m.Box({0.16f, 2.5f, 3.9f}, ink).At(-half.x, 0.95f, 0);
}

void HouseLamps(MeshBuilder& m)
{
    // The lamps are 0.2 deep and centred on the wall's face, so the 0.14 swing in BodyMoves sinks
    // them into the wall and brings them out again.
    m.Box({0.4f, 0.3f, 0.2f}, lamplight).At(-1.7f, 0, 0).Repeat(4, {0.6f, 0, 0}).Glowing();
}

void ScannerArch(MeshBuilder& m, PresortStyle style)
{
    constexpr int pieces = 7;
    constexpr float radius = 1.85f;
    constexpr float spring = 3.5f;
    m.BevelBox({1.3f, spring, 0.8f}, 0.15f, style.body).At(0, 0, radius).MirrorZ();
    m.Box({0.6f, 1.9f, 0.86f}, scanLight).At(0, 1.1f, radius).MirrorZ().Glowing();
    for (int piece = 0; piece < pieces; ++piece) {
        // The middle angle of each piece: seven pieces of about 25.7 degrees give -77.1, -51.4,
        // -25.7, 0 and so on up to 77.1.
        const float angle = 180 * (static_cast<float>(piece) + 0.5f) / pieces - 90;
        // Each piece is lifted to the radius, pitched about the arch's centre and only then raised
        // to the springing; another order would scatter them. The widths 0.69 and 1.01 are what a
        // seventh of a half circle needs at radii 1.5 and 2.2, so they change with the number of
        // pieces.
        m.TaperedBox({1.2f, 0.7f, 0.69f}, {1.2f, 1.01f}, style.body)
            .At(0, radius - 0.35f, 0)
            .Pitch(angle)
            .At(0, spring, 0);
        m.Box({1.3f, 0.2f, 0.3f}, lamplight).At(0, radius - 0.1f, 0).Pitch(angle).At(0, spring, 0).Glowing();
    }
}

void ScanSheet(MeshBuilder& m)
{
    m.Box({0.06f, 3.2f, 2.8f}, scanLight).At(0, beltHeight, 0).Glowing().Glass(0.4f);
    // The line of light lies 0.02 above the belt so that the two surfaces don't flicker.
    m.Quad({0.16f, 1.8f}, scanLight).At(0, beltHeight + 0.02f, 0).Glowing();
}

void TurntableBase(MeshBuilder& m, PresortStyle style)
{
    m.Cone(turntableRadius + 0.45f, turntableRadius + 0.3f, 0.35f, slate, 20);
    m.Cylinder(turntableRadius + 0.25f, beltHeight - 0.06f, style.body, 20);
    m.Ring(turntableRadius - 0.2f, turntableRadius + 0.1f, white, 20).At(0, beltHeight, 0);
}

void TurntableDisc(MeshBuilder& m, PresortStyle style)
{
    // The disc reaches 0.05 under the white ring and lies 0.01 below it, which leaves no gap
    // around the edge.
    m.Disc(turntableRadius - 0.15f, slate, 20).At(0, -0.01f, 0);
    m.Polygon({{0.9f, -0.25f}, {2.3f, -0.62f}, {2.3f, 0.62f}, {0.9f, 0.25f}}, style.trim).At(0, 0.01f, 0).Around(6);
    m.Disc(0.65f, white, 12).At(0, 0.01f, 0);
}

// The painted island on which the whole machine stands.
void FloorPaint(MeshBuilder& m, PresortStyle style)
{
    // The corner radius grows by half the margin, as each side does, so the gold rim is 0.3 wide
    // all the way round. The inner island is 0.02 higher and covers the gold.
    const auto island = [&](float margin, float height, Color paint) {
        m.RoundedBox({18.4f + margin, height, 10.4f + margin}, 2 + margin / 2, paint).NoShadow();
    };
    island(0.6f, 0.04f, gold);
    island(0, 0.06f, style.body.Lighter(0.72f));
}

void BodyMoves(AnimationGraph& graph)
{
    using enum Channel;
    constexpr float cycle = 6;
    // The moves that both states share. Whole cycles bring everything back to its start, so a loop
    // shows no jump. The small gear makes one and a half turns, which its eight teeth hide, as
    // half a turn maps them onto each other.
    const auto working = [](AnimationState& state, float cycles) -> AnimationState& {
        return state.Ramp("BigGear", Pitch, 0, 360 * cycles)
            .Ramp("SmallGear", Pitch, 0, -540 * cycles)
            .Ramp("Disc", Yaw, 0, 360 * cycles)
            .Ramp("Spinner", Yaw, 0, 360 * cycles)
            .Swing("Scan", X, 0.45f, 5 * cycles)
            .Swing("Lamps", Z, 0.14f, 6 * cycles)
            .FadeIn(0);
    };
    working(graph.State("idle", cycle), 1).Loop().Swing("House", ScaleY, 0.008f, 12);
    // The same turns in 0.7 seconds instead of 6 run the gears over eight times as fast, while the
    // house squashes and stretches. The keys start and end at 1 to meet the idle pose.
    working(graph.State("fx_transspeed", 0.7f), 1)
        .Keys("House", ScaleY, {{0, 1}, {0.12f, 0.9f}, {0.3f, 1.14f}, {0.5f, 0.97f}, {0.7f, 1}})
        .Then("idle");
}

void ArmBase(MeshBuilder& m, PresortStyle style)
{
    m.Cone(1.1f, 0.85f, 0.5f, slate);
    m.Cylinder(0.65f, 1.3f, style.body);
}

void UpperArm(MeshBuilder& m, PresortStyle style)
{
    m.Cylinder(0.6f, 1.1f, white).Centred().Roll(90);
    // The beam ends at the point where GearArm hangs the elbow, so the two must change together.
    m.Beam({0, 0, 0}, {0, 3, 0.6f}, 0.62f, style.trim);
    m.Add(Gear, 0.75f, gold).At(-0.55f, 0, 0).MirrorX();
}

void Forearm(MeshBuilder& m, PresortStyle style)
{
    const Vec3 wrist{0, -0.3f, 3.3f};
    m.Cylinder(0.48f, 0.9f, white).Centred().Roll(90);
    m.Beam({0, 0.06f, -0.8f}, wrist, 0.5f, style.trim);
    m.Cone(0.6f, 0.3f, 0.9f, white, 8).At(wrist - Vec3(0, 0.6f, 0));
    m.Cylinder(0.48f, 0.14f, scanLight, 8).At(wrist - Vec3(0, 0.74f, 0)).Glowing();
    // The cone of light is 1.7 high and starts 2.44 below the wrist, so its narrow end meets the
    // lamp at 0.74.
    m.Cone(1, 0.42f, 1.7f, scanLight, 8).At(wrist - Vec3(0, 2.44f, 0)).Glowing().Glass(0.25f);
}

void ArmMoves(AnimationGraph& graph)
{
    using enum Channel;
    // The elbow pitches against the shoulder, 7 degrees to 5, so the forearm as a whole tilts by
    // only about 2.
    graph.State("gearArm", 4)
        .Loop()
        .Swing("Shoulder", Yaw, 20)
        .Swing("Shoulder", Pitch, 5, 2)
        .Swing("Elbow", Pitch, -7, 2);
}

} // namespace

Node PresorterBody(PresortStyle style)
{
    const float gearWall = -houseSize.x / 2 - 0.1f;
    return Node("Body").With<Animator>(BodyMoves).Children(
        Model("Floor", SharedMesh(FloorPaint, style)).At(floorPlan::presorter),
        Model("House", SharedMesh(House, style))
            .At(housePlace)
            .Children(Model("BigGear", SharedMesh(Gear, 1.1f, gold)).At({gearWall, 2.2f, 0.7f}),
                      Model("SmallGear", SharedMesh(Gear, 0.75f, steel)).At({gearWall, 1.9f, -1}),
                      Model("Lamps", SharedMesh(HouseLamps)).At({0, 3.2f, -houseSize.z / 2}),
                      PresorterRoof(style).At({0, houseSize.y + 0.1f, 0})),
        Model("Arch", SharedMesh(ScannerArch, style)).At(archPlace).Children(Model("Scan", SharedMesh(ScanSheet))),
        Model("Turntable", SharedMesh(TurntableBase, style))
            .At(turntableCentre)
            .Children(Model("Disc", SharedMesh(TurntableDisc, style)).At({0, beltHeight, 0})));
}

Node GearArm(PresortStyle style)
{
    // This heading is on the root, while the animation turns the shoulder below it, so the arm
    // sweeps to both sides of the turntable's direction.
    constexpr float towardsTurntable = -47;
    return Model("GearArm", SharedMesh(ArmBase, style))
        .At(armPlace)
        .Turned(towardsTurntable)
        .With<Animator>(ArmMoves)
        .Children(Model("Shoulder", SharedMesh(UpperArm, style))
                      .At({0, 1.6f, 0})
                      .Children(Model("Elbow", SharedMesh(Forearm, style)).At({0, 3, 0.6f})));
}

} // namespace qb::art
