/*
 * Builds the van's meshes and node tree, and the parcels for its roof. Static parts of a livery
 * are merged into one body mesh, while doors, lamps and axles are nodes of their own because they
 * move separately. The tree starts with the first livery; when the object starts, VanLooks swaps
 * in the body for its place in the fleet and tints the doors to match. From then on it turns the
 * axles after each move. Node names link the tree, VanLooks and the animation clips, so they must
 * change together.
 */
#include "logistics/art/yard/VanModel.h"

#include "engine/render/Model.h"
#include "logistics/model/FleetVan.h"

namespace qb::art {
namespace {

constexpr Color ink = Color::Hex(0x22304a);
constexpr Color white = Color::Hex(0xfafcff);
constexpr Color steel = Color::Hex(0xc3cad8);
constexpr Color glass = Color::Hex(0x8fd8ff);
constexpr Color cardboard = Color::Hex(0xd9a066);
constexpr Color gold = Color::Hex(0xffc83d);

constexpr float wheelRadius = 0.68f;
// The cargo box.
constexpr float rearX = -3.35f;
constexpr float boxLength = 4.4f;
// The middle of the box: -3.35 + 2.2 = -1.15, so the box runs from -3.35 to 1.05.
constexpr float boxX = rearX + boxLength / 2;
constexpr float boxWidth = 3;
constexpr float floorY = 1.05f;
constexpr float roofY = 4;

enum class Emblem { Parcel, Chevrons, Sun };

struct Livery {
    Color cab;
    Color box;
    Color stripe;
    Emblem emblem;
};

// VanLooks picks by remainder, so the length may change freely, but neighbours in this list, and
// the last and first, should look different.
constexpr Livery liveries[] = {
    {Color::Hex(0x3267ff), white, Color::Hex(0x3267ff), Emblem::Parcel},
    {Color::Hex(0xff9d03), Color::Hex(0xffd45e), Color::Hex(0xef6156), Emblem::Chevrons},
    {Color::Hex(0xef6156), white, Color::Hex(0xef6156), Emblem::Sun},
    {Color::Hex(0x00b35c), Color::Hex(0xd3f7df), Color::Hex(0x00b35c), Emblem::Parcel},
    {white, Color::Hex(0xa070f5), white, Emblem::Chevrons},
    {Color::Hex(0x14b8cf), white, Color::Hex(0xff7fb0), Emblem::Sun},
};

// Decals are drawn flat, with their z pointing up the wall, and then stood on the van's sides.
void PaintEmblem(MeshBuilder& m, const Livery& livery)
{
    switch (livery.emblem) {
    case Emblem::Parcel:
        // Three faces of a cube in a light, a middle and a dark tone give the flat decal its
        // depth. They share the corner at (0, 0.05).
        m.Polygon({{0, 0.75f}, {0.7f, 0.4f}, {0, 0.05f}, {-0.7f, 0.4f}}, cardboard.Lighter(0.25f));
        m.Polygon({{-0.7f, 0.4f}, {0, 0.05f}, {0, -0.75f}, {-0.7f, -0.4f}}, cardboard);
        m.Polygon({{0.7f, 0.4f}, {0, 0.05f}, {0, -0.75f}, {0.7f, -0.4f}}, cardboard.Darker(0.2f));
        // Speed lines behind the parcel, at heights -0.3, 0 and 0.3, each 0.1 further back than
        // the one below.
        m.Quad({0.8f, 0.15f}, livery.stripe).At(-1.3f, 0, -0.3f).Repeat(3, {-0.1f, 0, 0.3f});
        break;
    case Emblem::Chevrons:
        m.Polygon({{-0.4f, 0.6f}, {0, 0.6f}, {0.5f, 0}, {0, -0.6f}, {-0.4f, -0.6f}, {0.1f, 0}}, livery.stripe)
            .At(-0.8f, 0, 0)
            .Repeat(3, {0.8f, 0, 0});
        break;
    case Emblem::Sun:
        m.Disc(0.45f, gold, 8);
        m.Polygon({{0.55f, -0.15f}, {0.55f, 0.15f}, {0.82f, 0}}, gold).Around(8);
        break;
    }
}

void PaintSide(MeshBuilder& m, const Livery& livery)
{
    m.Quad({boxLength - 0.3f, 0.42f}, livery.stripe).At(boxX, 0, floorY + 0.55f);
    m.Add(PaintEmblem, livery).At(boxX + 0.1f, 0, 2.9f);
}

void CargoBox(MeshBuilder& m, const Livery& livery)
{
    m.BevelBox({boxLength, roofY - floorY, boxWidth}, 0.16f, livery.box).At(boxX, floorY, 0);
    // Pitching turns the decal's z into height, and the shift puts it at z = -1.52, 0.02 outside
    // the wall. The mirrored copy keeps its x, so chevrons and speed lines point to the front on
    // both sides.
    m.Add(PaintSide, livery).Pitch(-90).At(0, 0, -boxWidth / 2 - 0.02f).MirrorZ();
    m.Quad({boxLength - 0.32f, 0.34f}, livery.stripe).At(boxX, roofY + 0.02f, 0.32f).MirrorZ();

    // What the open doors show: the dark hold, and parcels.
    m.Quad({2.5f, 2.6f}, ink).Roll(90).At(rearX - 0.01f, 2.5f, 0);
    // Layers behind the doors: the hold is 0.01 behind the box, the parcels 0.03 and the doors
    // start at 0.04. Shut doors therefore cover it all, and nothing shares a plane.
    m.Quad({0.9f, 1}, cardboard).Roll(90).At(rearX - 0.03f, 1.72f, 0.6f).MirrorZ();
    m.Quad({0.8f, 1}, cardboard.Lighter(0.2f)).Roll(90).At(rearX - 0.03f, 2.62f, 0.2f);
}

void Cab(MeshBuilder& m, const Livery& livery)
{
    // The cab is stacked with small overlaps to hide the seams: this part ends at 2.1, the glass
    // goes from 2.05 to 3.05 and the roof begins at 3.02.
    m.BevelBox({2.35f, 1.35f, 2.8f}, 0.24f, livery.cab).At(2.2f, 0.75f, 0);
    m.TaperedBox({1.95f, 1, 2.56f}, {1.5f, 2.36f}, glass, {-0.22f, 0}).At(2.05f, 2.05f, 0).Gradient(0xd8f3ff);
    m.BevelBox({1.75f, 0.3f, 2.6f}, 0.12f, livery.cab).At(1.88f, 3.02f, 0);
    m.Box({0.4f, 1, 2.62f}, livery.cab).At(1.25f, 2.05f, 0);
    m.Beam({2.97f, 2.05f, 1.22f}, {2.55f, 3.08f, 1.15f}, 0.17f, livery.cab).MirrorZ();
    m.Box({0.3f, 0.16f, 0.9f}, 0xffb12e).At(2.1f, 3.32f, 0).Glowing(0.6f);
    m.Box({0.14f, 0.42f, 0.26f}, ink).At(2.75f, 2.1f, 1.5f).MirrorZ();

    // Its face.
    m.Disc(0.3f, 0xfff4c2, 8).Roll(-90).At(3.39f, 1.55f, 0.82f).MirrorZ().Glowing();
    m.Polygon({{-0.14f, -0.42f}, {-0.14f, 0.42f}, {0.14f, 0.28f}, {0.14f, -0.28f}}, ink).Roll(-90).At(3.39f, 1.36f, 0);
    m.Box({0.35f, 0.38f, 2.9f}, steel).At(3.33f, 0.6f, 0);
}

// Takes an index and not a livery, so that SharedMesh can be asked for a body by a plain number.
void Body(MeshBuilder& m, int liveryIndex)
{
    m.Add(CargoBox, liveries[liveryIndex]);
    m.Add(Cab, liveries[liveryIndex]);
    m.Box({4.7f, 0.5f, 2.3f}, ink.Lighter(0.15f)).At(-1.1f, 0.6f, 0);
    m.Box({0.3f, 0.32f, 2.9f}, steel).At(rearX, 0.6f, 0);
}

// It hangs on its outer edge, at the origin; `side` is the sign of that edge's z.
void Door(MeshBuilder& m, float side)
{
    // The panel spans 0.01 to 1.37 inwards from the hinge. Only the panel is tinted, so one white
    // mesh per side serves every livery and the handle stays dark.
    m.Box({0.1f, 2.6f, 1.36f}, white).At(-0.05f, 0, -0.69f * side).Tinted();
    m.Quad({0.7f, 0.12f}, ink).Roll(90).At(-0.11f, 1.1f, -1.15f * side);
}

void Axle(MeshBuilder& m)
{
    const auto wheel = [](MeshBuilder& w) {
        w.Cylinder(wheelRadius, 0.5f, ink, 10);
        w.Disc(0.38f, steel.Lighter(0.5f), 6).At(0, 0.52f, 0);
        w.Quad({0.62f, 0.14f}, ink.Lighter(0.3f)).At(0, 0.54f, 0);
    };
    // The wheel is drawn lying down with its hub on top. Pitching it by 90 degrees turns the hub
    // outwards, and the mirror makes the opposite wheel with its hub outwards too.
    m.Add(wheel).Pitch(90).At(0, 0, 1.05f).MirrorZ();
}

void Lamps(MeshBuilder& m, Color color, float z)
{
    // Slightly deeper than the bumper at the same x, so the lamps stand out by 0.03 behind it.
    m.Box({0.36f, 0.26f, 0.42f}, color).At(rearX, 0.75f, z).MirrorZ().Glowing().NoShadow();
}

void Presents(MeshBuilder& m)
{
    const auto parcel = [](MeshBuilder& p, Vec3 size, Color color) {
        p.Box(size, color).Glowing(0.35f);
        // The ribbons are larger than the parcel by 0.03 on each side and on top, or they would
        // vanish into its faces.
        p.Box({size.x + 0.06f, size.y + 0.03f, 0.28f}, 0xef6156);
        p.Box({0.28f, size.y + 0.03f, size.z + 0.06f}, 0xef6156);
    };
    m.Add(parcel, Vec3(1.6f, 1.1f, 2), Color::Hex(0xb06cff)).Yaw(6).At(-0.95f, 0, 0);
    m.Add(parcel, Vec3(1.5f, 1.1f, 1.7f), Color::Hex(0x2fd0e8)).Yaw(-8).At(0.9f, 0, 0);
    m.Add(parcel, Vec3(1.3f, 1, 1.3f), gold.Lighter(0.25f)).Yaw(25).At(0, 1.12f, 0);
    m.Cone(0.04f, 0.3f, 0.5f, 0xef6156, 4).Roll(55).At(0, 2.2f, 0).MirrorX();
}

// Paints a new van by its place in the fleet, so that no two neighbours look alike, and rolls its wheels by the ground
// that it covers, so that they stand still whenever it does.
class VanLooks : public Component {
public:
    void OnStart() override
    {
        const GameObject& van = GetObject();
        // Van 7 gets livery 1 when there are six. The index must be set before this runs and must
        // not be negative, since the remainder would keep the sign and miss the array.
        const int index = van.Get<FleetVan>().createIndex % static_cast<int>(std::size(liveries));
        van.Get<MeshRenderer>("Body").mesh = SharedMesh(Body, index);
        // Reaches the doors by their path below the van, as VanModel names them.
        for (const char* door : {"Body/DoorLeft", "Body/DoorRight"})
            van.Get<MeshRenderer>(door).material.tint = liveries[index].box;
        axles[0] = van.At("FrontAxle");
        axles[1] = van.At("RearAxle");
        lastPosition = van.Position();
    }

    void LateUpdate() override
    {
        const Vec3 position = GetObject().Position();
        if (position == lastPosition)
            return;
        // Counts just the part of the step along the van's own x axis: reversing gives a negative
        // distance and a sideways shift none. The exchange returns the old position while it
        // stores the new one.
        const float covered = dot(position - std::exchange(lastPosition, position), GetObject().Right());
        // Distance over radius is the angle in radians, so 0.68 forward turns the wheel by -1,
        // clockwise about z. The remainder keeps the angle within one turn either way, as a
        // growing float would lose precision.
        roll = std::fmod(roll - covered / wheelRadius, glm::two_pi<float>());
        const Quat spin = angleAxis(roll, axis::forward);
        for (const Ref<GameObject>& axle : axles)
            axle->SetLocalRotation(spin);
    }

private:
    Ref<GameObject> axles[2];
    Vec3 lastPosition{0};
    float roll = 0; // radians
};

} // namespace

Node VanModel()
{
    constexpr float hingeZ = 1.38f;
    // The axles are siblings of the body, not children, so they stay on the ground while the body
    // rocks. Doors and lamps hang below it and lean along.
    return Node("Van").With<VanLooks>().Children(
        Model("Body", SharedMesh(Body, 0))
            .Children(Model("DoorLeft", SharedMesh(Door, 1)).At({rearX - 0.04f, 1.2f, hingeZ}),
                      Model("DoorRight", SharedMesh(Door, -1)).At({rearX - 0.04f, 1.2f, -hingeZ}),
                      Model("BrakeLamps", SharedMesh(Lamps, Color::Hex(0xff3b30), 1.3f)),
                      Model("ReverseLamps", SharedMesh(Lamps, Color::Hex(0xfffbe0), 0.85f))),
        Model("FrontAxle", SharedMesh(Axle)).At({2.1f, wheelRadius, 0}),
        Model("RearAxle", SharedMesh(Axle)).At({-1.9f, wheelRadius, 0}));
}

Node ExtraCargoModel()
{
    // The outer node holds the place on the roof, so that a clip can move the load from zero
    // without knowing where the roof is.
    return Node("ExtraCargo").At({boxX, roofY, 0}).Children(Model("Load", SharedMesh(Presents)));
}

} // namespace qb::art
