// What purchases and buffs put on the map: the double income's flag, the robots and the drone.
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "engine/scene/Prefab.h"
#include "logistics/model/FloorPlan.h"

#include <numbers>

namespace qb::art {
namespace {

using enum Channel;

constexpr Color ink = Color::Hex(0x22304a);
constexpr Color paper = Color::Hex(0xf4f7fc);
constexpr Color gold = Color::Hex(0xffc83d);
constexpr Color red = Color::Hex(0xef6156);
constexpr Color blue = Color::Hex(0x3267ff);
constexpr Color orange = Color::Hex(0xff9d03);
constexpr Color purple = Color::Hex(0xb06cff);
constexpr Color steel = Color::Hex(0x8391ab);
constexpr Color lamp = Color::Hex(0x6ff3ff);
// Turns a model's +z to the player.
constexpr float towardsCamera = floorPlan::cameraYaw + 180;

// --- The flag

constexpr float poleHeight = 11;

// The top is at 0.4 + 0.35 = 0.75, the height on which the pole's foot and the gold robots' feet
// rest. The radius must be above 0.45 for the upper disc to have any size.
void Pedestal(MeshBuilder& m, float radius)
{
    m.Cone(radius, radius - 0.15f, 0.4f, paper, 12);
    m.Cylinder(radius - 0.45f, 0.35f, Color::White(), 12).At(0, 0.4f, 0).Tinted();
}

void Pole(MeshBuilder& m)
{
    m.Add(Pedestal, 1.7f);
    m.Cone(0.5f, 0.2f, 0.8f, gold, 8).At(0, 0.75f, 0);
    m.Cylinder(0.17f, poleHeight, paper, 6);
    m.Sphere(0.45f, gold).At(0, poleHeight, 0).Glowing(0.3f);
}

void Cloth(MeshBuilder& m)
{
    // It begins 0.1 from the origin and ends at 4.5, so a yaw swings it about the pole and the
    // tail joins on at its outer edge.
    m.Box({4.4f, 4, 0.14f}, red).At(2.3f, 0, 0).Glowing(0.5f);
    m.Box({4.4f, 0.25f, 0.2f}, gold).At(2.3f, -0.01f, 0).Repeat(2, {0, 3.78f, 0}).Glowing(0.5f);
    // At 0.42 the strokes are thicker than the cloth's 0.14, so they stand out on both sides of
    // it.
    const auto stroke = [&](Vec2 from, Vec2 to) { m.Beam({from, 0}, {to, 0}, 0.42f, Color::White()).Glowing(); };
    stroke({0.8f, 0.9f}, {2, 2.5f});
    stroke({0.8f, 2.5f}, {2, 0.9f});
    const Vec2 two[] = {{2.6f, 2.6f}, {2.95f, 3.1f}, {3.5f, 3.1f}, {3.85f, 2.6f}, {3.6f, 2}, {2.65f, 1}, {4.05f, 1}};
    for (std::size_t index = 1; index < std::size(two); ++index) {
        // Each stroke is drawn out by 0.1 at both ends, which closes the corners between them. Two
        // equal points in a row would have no direction to normalize.
        const Vec2 overlap = normalize(two[index] - two[index - 1]) * 0.1f;
        stroke(two[index - 1] - overlap, two[index] + overlap);
    }
}

void SwallowTail(MeshBuilder& m)
{
    // The point at 0.7 cuts the notch, halfway up an edge as high as the cloth.
    m.Extrude({{0, 0}, {1.9f, 0}, {0.7f, 2}, {1.9f, 4}, {0, 4}}, 0.14f, red).Glowing(0.4f);
}

void FlagMoves(AnimationGraph& graph)
{
    // The tail hangs on the cloth and adds its swing to the cloth's. Both swing a whole number of
    // times, so the loop closes without a jump.
    graph.State("wave", 2.2f).Loop().Swing("Cloth", Yaw, 12).Swing("Tail", Yaw, 28, 2, 0.3f);
}

Node BuildFlag()
{
    return Node().With<Animator>(FlagMoves).Children(
        Model("Pole", SharedMesh(Pole), red), Model("Cloth", SharedMesh(Cloth))
                                                  .At({0, poleHeight - 4.2f, 0})
                                                  .Turned(floorPlan::cameraYaw)
                                                  .Children(Model("Tail", SharedMesh(SwallowTail)).At({4.5f, 0, 0})));
}

// --- The robots, which face +z

enum class Hat { Aerial, Crown };

void RobotHead(MeshBuilder& m, Hat hat)
{
    m.BevelBox({2.1f, 1.5f, 1.6f}, 0.28f, Color::White()).Tinted().Glowing(0.25f);
    m.BevelBox({1.65f, 1, 0.3f}, 0.12f, ink).At(0, 0.25f, 0.72f);
    m.Box({0.28f, 0.4f, 0.1f}, lamp).At(0.42f, 0.68f, 0.86f).MirrorX().Glowing();
    m.Box({0.5f, 0.1f, 0.1f}, lamp).At(0, 0.42f, 0.86f).Glowing();
    // Centred before the roll, the cylinder runs through the head along x and sticks out by 0.2 on
    // either side.
    m.Cylinder(0.34f, 2.5f, steel, 6).Centred().Roll(90).At(0, 0.75f, 0);
    if (hat == Hat::Crown) {
        m.Cylinder(0.62f, 0.3f, purple, 10).At(0, 1.5f, 0);
        m.Cone(0.24f, 0, 0.6f, purple, 4).At(0, 1.78f, 0.42f).Around(5);
    } else {
        m.Cylinder(0.07f, 0.6f, steel, 4).At(0, 1.5f, 0);
        m.Sphere(0.22f, red, 6).At(0, 2.05f, 0).Glowing();
    }
}

// It hangs from its shoulder.
void RobotArm(MeshBuilder& m)
{
    // The shoulder is the origin, so a roll or pitch of the node turns the whole arm about this
    // ball.
    m.Sphere(0.32f, steel, 6).Centred();
    m.Cylinder(0.17f, 1, steel, 5).At(0, -1, 0);
    m.BevelBox({0.6f, 0.6f, 0.6f}, 0.16f, Color::White()).At(0, -1.5f, 0).Tinted().Glowing(0.25f);
}

void RobotTrunk(MeshBuilder& m)
{
    m.BevelBox({1.7f, 1.5f, 1.25f}, 0.25f, Color::White()).Tinted().Glowing(0.25f);
    m.Cylinder(0.36f, 0.1f, lamp, 8).Pitch(90).At(0, 0.8f, 0.6f).Glowing();
    m.Cylinder(0.35f, 0.3f, steel, 6).At(0, 1.45f, 0);
}

void RobotLegs(MeshBuilder& m)
{
    m.Cylinder(0.22f, 0.8f, steel, 5).At(0.45f, -0.7f, 0).MirrorX();
    // The soles are 1 below the hips, which is what GoldRobot's height for the robot counts on.
    m.BevelBox({0.7f, 0.45f, 1.05f}, 0.14f, Color::White()).At(0.47f, -1, 0.12f).MirrorX().Tinted();
}

void RobotJet(MeshBuilder& m)
{
    m.Cone(0.35f, 0.65f, 0.4f, steel, 8).At(0, -0.4f, 0);
    m.Cone(0, 0.3f, 0.6f, lamp, 6).At(0, -1, 0).Glowing();
}

// Its origin is at its hips.
Node Robot(Color color, Hat hat, void (*undercarriage)(MeshBuilder&))
{
    // The undercarriage is a child of the body, so legs or jet follow every hop and turn. The
    // names of the body, head and arms are those that the three moves below address.
    return Model("Body", SharedMesh(RobotTrunk), color)
        .Children(Model("Base", SharedMesh(undercarriage), color),
                  Model("Head", SharedMesh(RobotHead, hat), color).At({0, 1.7f, 0}).Rotated({-14, 0, 0}),
                  Model("ArmL", SharedMesh(RobotArm), color).At({-1.1f, 1.2f, 0}),
                  Model("ArmR", SharedMesh(RobotArm), color).At({1.1f, 1.2f, 0}));
}

void Waving(AnimationGraph& graph)
{
    // The hold lifts the arm to 135, and the swing on the same channel waves it by 22 to either
    // side.
    graph.State("wave", 3)
        .Loop()
        .Hold("ArmR", Roll, 135)
        .Swing("ArmR", Roll, 22, 4)
        .Hold("ArmL", Roll, -14)
        .Swing("Head", Roll, 7, 2)
        .Swing("Body", Yaw, 16);
}

void Dancing(AnimationGraph& graph)
{
    // The arms are held out at mirrored angles but swing with the same sign, so one goes up while
    // the other goes down: at 50 the right is at 135 and the left at -35. Four hops fit two swings
    // of the arms.
    graph.State("dance", 2)
        .Loop()
        .Hop("Body", Y, 0.45f, 4)
        .Swing("Body", Yaw, 28)
        .Hold("ArmR", Roll, 85)
        .Swing("ArmR", Roll, 50, 2)
        .Hold("ArmL", Roll, -85)
        .Swing("ArmL", Roll, 50, 2)
        .Swing("Head", Roll, 9, 2);
}

void Hovering(AnimationGraph& graph)
{
    // Opposite signs make the arms take turns, both moving between -90 and -30.
    graph.State("sort", 3)
        .Loop()
        .Swing("Body", Y, 0.25f, 2)
        .Swing("Body", Yaw, 25)
        .Swing("Head", Yaw, 20, 1, 0.15f)
        .Hold("ArmL", Pitch, -60)
        .Swing("ArmL", Pitch, 30, 4)
        .Hold("ArmR", Pitch, -60)
        .Swing("ArmR", Pitch, -30, 4);
}

// The two stand in a row with the flag, with which they share their anchor.
Node GoldRobot(Vec3 place, Color carpet, Hat hat, AnimationGraph::Builder moves)
{
    // The hips are at 1.75 and the soles 1 below them, which puts the feet on the pedestal's top
    // at 0.75. The turn and the scale are on the root, and the tracks move the body within it.
    return Node()
        .At(place)
        .Turned(towardsCamera)
        .Scaled(1.15f)
        .With<Animator>(moves)
        .Children(Model("Pedestal", SharedMesh(Pedestal, 2), carpet), Robot(gold, hat, RobotLegs).At({0, 1.75f, 0}));
}

Node SmartRobot(Color color)
{
    // The jet's flame reaches 1 below the hips, or 0.85 at this scale, so at rest it ends 0.55
    // above the ground.
    return Node().With<Animator>(Hovering).Children(
        Robot(color, Hat::Aerial, RobotJet).At({0, 1.4f, 0}).Turned(towardsCamera).Scaled(0.85f));
}

// --- The drone

constexpr float rotorReach = 1.6f;

void DroneHull(MeshBuilder& m)
{
    m.BevelBox({1.9f, 0.8f, 2.3f}, 0.3f, paper);
    m.Dome(0.7f, blue, 8).At(0, 0.78f, 0);
    m.Sphere(0.28f, lamp, 6).At(0, 0.1f, 1.15f).Glowing();
    // One arm to a corner, repeated every quarter turn; the rings below and the rotors in
    // BuildDrone use the same reach and so meet the arms' ends.
    m.Beam({0, 0.45f, 0}, {rotorReach, 0.55f, rotorReach}, 0.26f, ink).Around(4);
    m.Torus(0.95f, 0.12f, orange, 10).At(rotorReach, 0.55f, rotorReach).Around(4);
    m.Cylinder(0.06f, 1, ink, 4).At(0, -1, 0);
    m.BevelBox({1.5f, 1.3f, 1.5f}, 0.08f, 0xd9a066).At(0, -2.3f, 0);
    // Larger than the crate by 0.02 at the top, the bottom, the front and the back, so the strip
    // shows on those faces without sharing a plane with them.
    m.Box({0.35f, 1.34f, 1.54f}, 0xf6e3c0).At(0, -2.32f, 0);
}

void Rotor(MeshBuilder& m)
{
    m.Box({1.6f, 0.06f, 0.24f}, ink).Around(2);
    m.Disc(0.85f, Color::White(), 10).Glass(0.35f);
}

void DroneMoves(AnimationGraph& graph)
{
    constexpr float lapSeconds = 16;
    // Whole numbers of swings in a lap, so the end of the loop meets its start.
    AnimationState& fly = graph.State("fly", lapSeconds).Loop().Swing("Hull", Y, 0.4f, 8).Swing("Hull", Roll, 6, 5);
    fly.Procedural("Hull", [](Pose& pose, float seconds) {
        constexpr float lapRadius = 7;
        const float turn = 2 * std::numbers::pi_v<float> * seconds / lapSeconds;
        // Added to the offset, so that the hull's height and its swing are kept. The round starts
        // at x = -7 and after 4 seconds, a quarter of the lap, is at z = 7.
        pose.offset += lapRadius * Vec3(-std::cos(turn), 0, std::sin(turn));
        // At the start the drone moves along +z with no yaw, and after a quarter of the lap along
        // +x with a yaw of 90, so its nose keeps to the direction of flight.
        pose.angles.y += glm::degrees(turn);
    });
    // Three turns a second make 48 whole turns in a lap, so the rotors do not jump when it loops.
    // The names must match those that BuildDrone puts together.
    for (const char* rotor : {"Rotor1", "Rotor2", "Rotor3", "Rotor4"})
        fly.Ramp(rotor, Yaw, 0, 360 * 3 * lapSeconds);
}

// The camera looks for its first child, which stays on the ground below the middle of its round.
Node BuildDrone()
{
    Node hull = Model("Hull", SharedMesh(DroneHull)).At({0, 10, 0});
    // Turning one corner offset by 0, 90, 180 and 270 degrees gives the four ends of the arms.
    for (int index = 0; index < 4; ++index)
        hull.Add(Model("Rotor" + std::to_string(index + 1), SharedMesh(Rotor))
                     .At(qb::Yaw(90.f * index) * Vec3(rotorReach, 0.8f, rotorReach)));
    const Vec3 overTheLanes = (floorPlan::Line(1) + floorPlan::Line(3)) / 2.f;
    // The tracks move the hull and leave "Round" where it is, so the circle stays centred on it.
    return Node().With<Animator>(DroneMoves).Children(Node("Round").At(overTheLanes).Children(std::move(hull)));
}

// Both objects exist for what their constructors do: they register the prefabs while the program's
// statics are initialised. The paths are the keys under which the prefabs are entered, so they
// must be kept letter for letter.
const PrefabRegistration flag("Quellbrook/Prefabs/DoubleIncomeFlag", BuildFlag);
const PrefabRegistration decorations([] {
    const std::string folder = "Quellbrook/Art_models/Item/prefabs/";
    PrefabRegistration::Add(folder + "Item_vipgoldrobot", [] {
        // With the flag at the anchor, the two robots stand 5 and 10 units from it along -x.
        return GoldRobot({-5, 0, 0}, blue, Hat::Aerial, Waving);
    });
    PrefabRegistration::Add(folder + "Item_vipgoldrobot2", [] {
        return GoldRobot({-10, 0, 0}, purple, Hat::Crown, Dancing);
    });
    PrefabRegistration::Add(folder + "smart_robot", [] { return SmartRobot(orange); });
    PrefabRegistration::Add(folder + "smart_robot_blue", [] { return SmartRobot(blue.Lighter(0.15f)); });
    PrefabRegistration::Add(folder + "rootdrone", BuildDrone);
});

} // namespace
} // namespace qb::art
