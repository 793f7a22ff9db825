/*
 * Builds the freight tug's surroundings and hands a moving train to the AirPlanCargo component.
 * AirCargo creates the static ground mesh, two route sections, the tug as follower and a row of
 * dollies with a load on each, then stores references to them in the component. Positions are in
 * world space and derive from the constants below, so lane, shed and route move together.
 */
#include "logistics/art/scenes/AirCargo.h"

#include "logistics/art/scenery/Site.h"
#include "logistics/art/scenery/Vehicles.h"
#include "logistics/views/AirPlanCargo.h"

namespace qb::art::scenery {
namespace {

constexpr int dollyCount = 4;
constexpr float outZ = 101.5f;
constexpr float backZ = 97.5f;
// The route is a loop that begins and ends deep in the shed, which hides the train as it forms up for the next run.
constexpr float homeX = 40;
constexpr float shedDoorX = 56;
constexpr float loadingX = 80;
constexpr float turnX = 104;

void Grounds(MeshBuilder& m)
{
    const float middleZ = (outZ + backZ) / 2;
    m.Add([](MeshBuilder& lane) {
         constexpr float length = turnX + 3 - shedDoorX;
         lane.Quad({length, 8}, blue.Lighter(0.25f)).At(length / 2, level::marking, 0);
         lane.Quad({2, 0.25f}, white).At(2, 0.005f, 0).Repeat(11, {4, 0, 0});
         lane.Quad({length, 0.35f}, gold).At(length / 2, 0.005f, 3.8f).MirrorZ();
     }).At(shedDoorX, 0, middleZ);
    // The shed is 20 long and centred 10 behind its door, so it covers x = 36 to 56 and the home
    // position at 40 lies inside.
    m.Add([](MeshBuilder& shed) {
         shed.Extrude({{-4.4f, 0}, {4.4f, 0}, {4.4f, 3}, {2.6f, 4.6f}, {-2.6f, 4.6f}, {-4.4f, 3}}, 20, white)
             .Striped(axis::forward, 2, 0.06f)
             .Yaw(90);
         shed.Box({20.2f, 0.3f, 2.4f}, gold).At(0, 4.6f, 0);
     }).At(shedDoorX - 10, 0, middleZ);
    for (int i = 0; i < dollyCount; ++i)
        m.Add(AirFreight, i).At(loadingX - 3 - 2.8f * i, 0, outZ + 3.4f);
}

// A follower points its object's +z along the route.
void FreightTug(MeshBuilder& m)
{
    // Car points along +x, so it is turned to +z here.
    m.Add(Car, gold).Scale(0.75f).Yaw(-90);
    m.Dome(0.3f, red, 6).Glowing().At(0, 1.75f, -0.2f);
}

void Dolly(MeshBuilder& m)
{
    m.Box({1.8f, 0.25f, 2.3f}, white).At(0, 0.35f, 0);
    m.Box({1.9f, 0.4f, 0.4f}, ink).At(0, 0, 0.7f).MirrorZ();
    // The drawbar reaches from z = 1 to 1.8, past the bed's end at 1.15 and toward the vehicle in
    // front.
    m.Box({0.2f, 0.15f, 0.8f}, slate).At(0, 0.35f, 1.4f);
}

// Turns a course into a node with one empty child for each point, in the order of the route.
Node Section(const Course& course)
{
    Node section("Section");
    for (const Vec2& point : course)
        section.Add(Node().At({point.x, 0, point.y}));
    return section;
}

} // namespace

void AirFreight(MeshBuilder& m, int number)
{
    m.Extrude({{-0.5f, 0}, {1, 0}, {1, 1.6f}, {-1, 1.6f}, {-1, 0.6f}}, 1.5f, number % 2 ? gold : red);
    Panel(m, {1.1f, 1}, white).At(0.2f, 0.85f, -0.77f);
}

Node AirCargo()
{
    const Vec3 home(homeX, 0, outZ);
    Node node = Node("AirCargo").With<AirPlanCargo>().Children(Model("Grounds", BuildMesh(Grounds)));
    auto& cargo = node->Get<AirPlanCargo>();
    cargo.packageLength = 2.8f;
    cargo.pathes = {
        node.Add(Section({{homeX, outZ}, {loadingX, outZ}})),
        node.Add(Section(Rounded({{loadingX + 1, outZ}, {turnX, outZ}, {turnX, backZ}, {homeX, backZ}}, 2)))};
    cargo.follower = node.Add(Model("Tug", SharedMesh(FreightTug)).With<PathFollower>()).Get<PathFollower>();
    cargo.hand = node.Add(Node("Dollies"));
    for (int i = 0; i < dollyCount; ++i) {
        GameObject& dolly = Node::Attach(Model("Dolly", SharedMesh(Dolly)).At(home), *cargo.hand);
        // The load is a child of its dolly and rides along. It sits at the bed's top, 0.35 + 0.25
        // = 0.6, and is turned because the freight is long in x and the dolly in z.
        cargo.packages.emplace_back(
            Node::Attach(Model("Load", SharedMesh(AirFreight, i)).At({0, 0.6f, 0}).Turned(-90), dolly));
    }
    return node;
}

} // namespace qb::art::scenery
