#include "logistics/art/yard/Yard.h"

#include "engine/render/Model.h"
#include "logistics/art/yard/YardGround.h"
#include "logistics/art/yard/YardSurface.h"
#include "logistics/model/FloorPlan.h"

namespace qb::art {
namespace {

constexpr Color ink = Color::Hex(0x22304a);
constexpr Color white = Color::Hex(0xfafcff);
constexpr Color red = Color::Hex(0xef6156);
constexpr Color orange = Color::Hex(0xff8a1f);
constexpr Color yellow = Color::Hex(0xffc83d);
constexpr Color timber = Color::Hex(0xc9975c);
constexpr Color cardboard = Color::Hex(0xd9a066);

// From the middle of a lane to the hinge of its barrier.
constexpr float hingeOffset = YardGround::roadWidth / 2 + 0.7f;
constexpr float hingeY = 1.6f;

void FencePost(MeshBuilder& m, const YardStyle& style)
{
    m.Box({0.42f, 1.7f, 0.42f}, style.fence);
    m.TaperedBox({0.6f, 0.35f, 0.6f}, {0, 0}, style.accent).At(0, 1.7f, 0);
}

void FenceRun(MeshBuilder& m, Vec3 from, Vec3 to, const YardStyle& style)
{
    constexpr float postPitch = 4;
    const int gaps = std::max(1, static_cast<int>(std::round(distance(from, to) / postPitch)));
    m.Add(FencePost, style).At(from).Repeat(gaps + 1, (to - from) / static_cast<float>(gaps));
    m.Beam(from, to, 0.22f, style.fence).At(0, 0.6f, 0).Repeat(2, {0, 0.7f, 0});
}

// Follows the fence's line, and breaks off wherever a road or the gatehouse is in the way.
void Fence(MeshBuilder& m, const YardGround& ground, const YardStyle& style)
{
    constexpr float stride = 0.5f;
    const auto isClear = [&](Vec3 at) {
        return ground.DistanceToAsphalt({at.x, at.z}) > 1.2f && distance(at, ground.gatehouse) > 3;
    };
    for (std::size_t corner = 1; corner < ground.fence.size(); ++corner) {
        const Vec3 from = ground.fence[corner - 1];
        const Vec3 to = ground.fence[corner];
        const int steps = static_cast<int>(distance(from, to) / stride);
        const auto at = [&](int step) { return mix(from, to, static_cast<float>(step) / static_cast<float>(steps)); };
        for (int first = 0; first < steps; ++first) {
            int last = first;
            while (last < steps && isClear(at(last)) && isClear(at(last + 1)))
                ++last;
            if (last > first + 2)
                FenceRun(m, at(first), at(last), style);
            first = last;
        }
    }
}

void Gatehouse(MeshBuilder& m, const YardStyle& style)
{
    m.RoundedBox({4.4f, 0.25f, 3.8f}, 0.8f, style.pavement);
    m.Box({2.8f, 1.4f, 2.6f}, white).At(0, 0.25f, 0);
    m.Box({2.86f, 0.3f, 2.66f}, style.accent).At(0, 1.2f, 0);
    m.Box({2.6f, 1.3f, 2.4f}, 0x8fd8ff).At(0, 1.65f, 0).Gradient(0xd8f3ff);
    m.Box({0.26f, 1.3f, 0.26f}, white).At(1.27f, 1.65f, 1.17f).MirrorX().MirrorZ();
    m.BevelBox({3.6f, 0.35f, 3.4f}, 0.12f, white).At(0, 2.95f, 0);
    m.TaperedBox({3.3f, 0.8f, 3.1f}, {1, 0.8f}, style.accent).At(0, 3.3f, 0);
    m.Dome(0.32f, yellow, 6).At(0, 4.1f, 0).Glowing(0.7f);
}

void LampPost(MeshBuilder& m)
{
    m.Cone(0.32f, 0.2f, 0.8f, ink.Lighter(0.2f), 6);
    m.Cylinder(0.13f, 6.5f, ink.Lighter(0.2f), 5);
    m.TaperedBox({1.7f, 0.3f, 0.8f}, {1.3f, 0.5f}, ink.Lighter(0.2f)).At(0.6f, 6.45f, 0);
    m.Box({1.1f, 0.22f, 0.7f}, 0xfff4c2).At(0.85f, 6.25f, 0).Glowing();
}

void Pallet(MeshBuilder& m)
{
    m.Box({2.2f, 0.2f, 0.3f}, timber.Darker(0.25f)).At(0, 0, 0.9f).MirrorZ();
    m.Box({2.2f, 0.12f, 2.2f}, timber).At(0, 0.2f, 0).Striped(0.55f, 0.15f);
}

// What gathers in the corners that no van sweeps.
void Clutter(MeshBuilder& m, const YardStyle& style)
{
    m.Add(Pallet).Repeat(4, {0.04f, 0.33f, 0.03f}).Yaw(8).At(32.5f, 0, 22);
    m.Add(Pallet).Yaw(-6).At(29.4f, 0, 21.8f);
    m.BevelBox({1.6f, 1.3f, 1.6f}, 0.08f, cardboard).Yaw(10).At(29.4f, 0.32f, 21.8f);
    m.Box({1.64f, 1.32f, 0.3f}, cardboard.Lighter(0.55f)).Yaw(10).At(29.4f, 0.32f, 21.8f);
    m.Cylinder(0.65f, 1.6f, style.accent, 8).At(33, 0, 26).Repeat(2, {-0.5f, 0, 1.5f});

    m.TaperedBox({2.2f, 1.7f, 3.4f}, {2.6f, 3.8f}, 0x2fae6b).At(32.6f, 0.1f, 85.5f);
    m.BevelBox({2.8f, 0.3f, 4}, 0.12f, 0x1f7f4d).At(32.6f, 1.8f, 85.5f);
    m.Add(Pallet).Repeat(2, {0, 0.33f, 0}).Yaw(-10).At(32.6f, 0, 81);

    m.Add(LampPost).At(YardGround::fenceX + 1, 0, 27).Repeat(2, {0, 0, 15});
    m.Add(LampPost).At(YardGround::fenceX + 1, 0, 72).Repeat(2, {0, 0, 13});

    // Bollards guard the hall between the bays.
    const Vec3 pitch = floorPlan::Dock(2) - floorPlan::Dock(1);
    const auto bollard = [&](MeshBuilder& b) {
        b.Cylinder(0.26f, 1.3f, style.bayMarking, 6).Striped(axis::up, 0.55f, 0.7f);
    };
    m.Add(bollard).At(floorPlan::Dock(1) - pitch / 2.f + Vec3(3.2f, 0, 0)).Repeat(floorPlan::dockCount + 1, pitch);
}

// A bar along -z in red and white, as long as `count` bands.
void Bands(MeshBuilder& m, int count, Vec3 band)
{
    for (int index = 0; index < count; ++index)
        m.Box(band, index % 2 == 0 ? red : white).Centred().At(0, 0, -band.z * (static_cast<float>(index) + 0.5f));
}

// It reaches along -z from its hinge, so that a pitch of 90 stands it up and one of 180 lays it along +z.
void BarrierArm(MeshBuilder& m)
{
    m.Add(Bands, 7, Vec3(0.26f, 0.42f, 1.02f));
    m.Box({0.4f, 0.6f, 0.9f}, ink).Centred().At(0, 0, 0.35f);
}

void BarrierPost(MeshBuilder& m)
{
    m.BevelBox({0.9f, hingeY + 0.45f, 0.9f}, 0.12f, yellow).At(0.66f, 0, 0);
    m.Dome(0.24f, red, 6).At(0.66f, hingeY + 0.45f, 0).Glowing(0.6f);
}

// Adds a barrier with its hinge at the point, and gives its arm, lowered at `pitch`.
GameObject& AddBarrier(Node& yard, std::string name, Vec3 hinge, float yaw, float pitch)
{
    GameObject& post = yard.Add(Model(std::move(name), SharedMesh(BarrierPost)).At(hinge).Turned(yaw));
    return Node::Attach(Model("Arm", SharedMesh(BarrierArm)).At({0, hingeY, 0}).Rotated({pitch, 0, 0}), post);
}

void TrafficCone(MeshBuilder& m)
{
    m.Box({0.9f, 0.12f, 0.9f}, orange.Darker(0.15f));
    m.Cone(0.36f, 0.07f, 1.2f, orange, 6).At(0, 0.1f, 0);
    m.Cone(0.27f, 0.2f, 0.28f, white, 6).At(0, 0.55f, 0);
}

// A trestle across a bay, with a cone on either side.
void ClosedBay(MeshBuilder& m)
{
    m.Add(Bands, 5, Vec3(0.2f, 0.6f, 0.84f)).At(-1.25f, 1.45f, 2.1f);
    m.TaperedBox({1, 1.9f, 0.22f}, {0.2f, 0.22f}, ink.Lighter(0.25f)).At(-0.9f, 0, 1.6f).MirrorZ();
    m.Dome(0.26f, yellow, 6).At(-0.9f, 1.9f, 1.6f).MirrorZ().Glowing(0.6f);
    m.Add(TrafficCone).At(-3.1f, 0.1f, 1.5f).MirrorZ();
}

} // namespace

YardParts Yard(const VanRoutes& routes, const YardStyle& style)
{
    const YardGround ground(routes);
    YardParts parts{.node = Node("Yard")};
    Node& yard = parts.node;
    yard.Add(Model("Surface", BuildMesh([&](MeshBuilder& m) { YardSurface(m, ground, style); })));
    yard.Add(Model("Furniture", BuildMesh([&](MeshBuilder& m) {
                       Fence(m, ground, style);
                       Clutter(m, style);
                       m.Add(Gatehouse, style).At(ground.gatehouse);
                   })));

    // The two front barriers are hinged at the gatehouse between them.
    constexpr float x = YardGround::fenceX;
    if (ground.leftDoorZ)
        parts.leftDoorStop = AddBarrier(yard, "LeftDoor", {x, 0, *ground.leftDoorZ - hingeOffset}, 0, 180);
    if (ground.rightDoorZ)
        parts.rightDoorStop = AddBarrier(yard, "RightDoor", {x, 0, *ground.rightDoorZ + hingeOffset}, 0, 0);
    if (ground.backDoor)
        parts.leftBackStop = AddBarrier(yard, "BackDoor", *ground.backDoor + axis::right * hingeOffset, 90, 0);

    for (int place = 1; place <= floorPlan::dockCount; ++place) {
        parts.ConveyorInGate.emplace_back(
            yard.Add(Model("Gate" + std::to_string(place), SharedMesh(ClosedBay)).At(floorPlan::Dock(place))));
    }
    return parts;
}

} // namespace qb::art
