#include "logistics/art/presort/Dispatch.h"

#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "logistics/art/coffee/CoffeeCorner.h"
#include "logistics/art/lines/Person.h"
#include "logistics/art/presort/BeltCourses.h"
#include "logistics/art/presort/DispatchModels.h"
#include "logistics/art/presort/PresortStyle.h"
#include "logistics/views/raisers/Raiser.h"
#include "logistics/views/raisers/RaiserManager.h"
#include "logistics/views/raisers/RaiserPath.h"
#include "logistics/views/raisers/RaiserVanManager.h"
#include "logistics/views/raisers/VanRaiser.h"

namespace qb::art {
namespace {

using namespace floorPlan;

// The middle of the opening in the far wall, and how far outside it the lift van drives.
constexpr float bayZ = 50;
constexpr float vanLaneOffset = 7;
// The lift van appears and vanishes this far up and down its road, out of sight.
constexpr float vanRoadReach = 160;

// Where each row's train parks: how far inside the far wall, and at what z. The way there from the last out pile is
// longer than a full train, which therefore always has room to pull up.
struct Parking {
    float inset;
    float z;
};
// The two beside the opening stand clear of the goods that wait there, even as their trains turn about.
constexpr Parking parkings[rowCount] = {{12.5f, 61.5f}, {10.5f, 55}, {10.5f, 44.5f}};

// The routes run at the height of the wagons' decks, which lifts the piles onto them.
Node Marker(const Course& course, float height)
{
    Node marker("Marker");
    for (const Vec3& point : course)
        marker.Add(Node().At(point + axis::up * height));
    return marker;
}

// Loops that bring a course back to its end, facing the other way, as (ahead, to the left) of its heading. The tight
// one needs room on both sides.
const Vec2 tightLoop[] = {{0.5f, 0}, {1.5f, 0.9f}, {2.5f, 0.8f}, {3, 0}, {2.5f, -0.8f}, {1.5f, -0.9f}, {0.5f, 0}};
// This one is for a lane with a belt close on its right. It bears away from the belt no faster than the train's far
// corner can follow, swings round on the left and comes back to the lane as gently, so that nothing of the train
// reaches over the belt as it turns.
const Vec2 leftLoop[] = {{0.7f, 0.1f},  {1.4f, 0.29f}, {2, 0.57f},    {2.5f, 0.99f}, {2.85f, 1.35f},
                         {3.2f, 1.55f}, {3.6f, 1.6f},  {3.95f, 1.4f}, {4.05f, 1},    {3.85f, 0.6f},
                         {3.3f, 0.33f}, {2.6f, 0.16f}, {1.6f, 0.06f}, {0.5f, 0}};

void TurnAbout(Course& course, Vec3 heading, std::span<const Vec2> loop)
{
    const Vec3 end = course.back();
    const Vec3 side = cross(axis::up, heading);
    for (const Vec2& point : loop)
        course.push_back(end + heading * point.x + side * point.y);
}

// A raiser leaves its parking place empty, drives down its lane, turns, and collects on the way back. The route
// ends where it began, so the train never has to jump.
std::vector<Course> RouteSections(int row, int lines)
{
    const Vec3 parking{HallMaxX(lines) - parkings[row].inset, 0, parkings[row].z};
    const Vec3 laneStart = Line(row + 1) + Vec3(0, 0, raiserLaneZ);
    const Vec3 laneEnd{parking.x, 0, laneStart.z};
    const Course wayHome = Rounded({laneStart, laneEnd, parking}, 3);

    Course section{parking};
    TurnAbout(section, Normalized(parking - laneEnd), tightLoop);
    section.insert(section.end(), wayHome.rbegin(), wayHome.rend());
    TurnAbout(section, -axis::right, leftLoop);

    std::vector<Course> sections;
    for (int line = row + 1; line <= lines; line += rowCount) {
        section.push_back(Line(line) + Vec3(outPile.x, 0, raiserLaneZ));
        sections.push_back(section);
        section = {section.back()};
    }
    section.insert(section.end(), wayHome.begin() + 1, wayHome.end());
    sections.push_back(section);
    return sections;
}

void ParkingMarks(MeshBuilder& m, int lines)
{
    for (const Parking parking : parkings)
        m.Add(dispatch::ParkingMark).At(HallMaxX(lines) - parking.inset, 0, parking.z);
}

void DriverMoves(AnimationGraph& graph)
{
    personMoves::HoldInFront(graph.State("drive", 3).Loop()).Swing("Head", Channel::Yaw, 20);
}

// The legs are sunk into the vehicle.
Node Driver(int variant, Color shirt, Vec3 seat)
{
    return Person({.variant = variant, .shirt = shirt}).At(seat).With<Animator>(DriverMoves);
}

Node BuildRaiser(PresortStyle style)
{
    Node train("Raiser");
    auto& follower = train->AddComponent<PathFollower>();
    follower.speed = 7;
    follower.positionElasticity = 14;
    follower.rotationElasticity = 10;

    const Vec3 ground = -axis::up * dispatch::deckHeight;
    auto& raiser = train->AddComponent<Raiser>();
    raiser.follower = follower;
    raiser.hand = train.Add(Node("Hand"));
    raiser.packageLength = dispatch::wagonLength;
    raiser.headLength = 3.2f;
    raiser.wagon = Prefab([=] { return Model("Wagon", SharedMesh(dispatch::Wagon, style.trim)).At(ground); });
    train.Add(Model("Tug", SharedMesh(dispatch::Tug, style.trim))
                  .At(ground)
                  .Children(Driver(3, style.body, {0, 0.45f, -0.55f})));
    return train;
}

Node BuildLiftVan(PresortStyle style, Ref<Animator> loadingScene)
{
    Node van = Model("LiftVan", SharedMesh(dispatch::Lorry, style.body, style.trim))
                   .With<PathFollower>()
                   .Children(Node("Package").Children(Model("Cube", SharedMesh(dispatch::LorryLoad))));
    van->AddComponent<VanRaiser>().loadingAnimator = loadingScene;
    return van;
}

// One round of the forklift: it takes a pallet off the stack, swings round, lifts it into the van and comes back.
void ForkliftMoves(AnimationGraph& graph)
{
    using enum Channel;
    constexpr float round = 10;
    constexpr float reach = 5.4f;
    graph.State("idle", 1).Loop().Hold("Load", Scale, 0).Swing("Forklift", ScaleY, 0.01f, 4);

    std::vector<Keyframe<float>> x, yaw, lift, load;
    const auto add = [](auto& track, float start, std::initializer_list<Vec2> keys) {
        for (const Vec2& key : keys)
            track.push_back({start + key.x, key.y});
    };
    for (float start = 0; start < VanRaiser::loadSeconds; start += round) {
        add(x, start,
            {{0, 0},
             {0.8f, -1.2f},
             {1.2f, -1.2f},
             {2.2f, 1},
             {3, 1},
             {5, reach},
             {6, reach},
             {8, 1},
             {9, 1},
             {9.9f, 0}});
        add(yaw, start, {{2, 0}, {3.2f, 180}, {7.8f, 180}, {9, 0}});
        add(lift, start, {{0.9f, 0}, {1.5f, 0.4f}, {3, 0.4f}, {4.2f, 1.4f}, {6.5f, 1.4f}, {8, 0}});
        add(load, start, {{0.6f, 0}, {0.9f, 1}, {5.5f, 1}, {5.9f, 0}});
    }
    graph.State("loading", VanRaiser::loadSeconds)
        .Keys("Forklift", X, x)
        .Keys("Forklift", Yaw, yaw)
        .Keys("Fork", Y, lift)
        .Keys("Load", Scale, load)
        .Then("idle");
    graph.OnTrigger("loading");
}

Node LoadingScene(PresortStyle style)
{
    Node fork = Model("Fork", SharedMesh(dispatch::Fork))
                    .Children(Model("Load", SharedMesh(dispatch::LoadedPallet, 1)).At({0, 0.1f, 2.4f}));
    return Model("LoadingScene", SharedMesh(dispatch::LoadingBay))
        .With<Animator>(ForkliftMoves)
        .Children(Model("Forklift", SharedMesh(dispatch::Forklift, style.trim))
                      .At({-1.6f, 0, 0})
                      .Turned(-90)
                      .Children(std::move(fork), Driver(8, style.body, {0, 0.45f, -0.15f})));
}

} // namespace

Node Dispatch(int lines, LineTheme theme)
{
    const PresortStyle style = StyleOfPresorter(theme, 1);
    Node dispatch = Model("RaiserManager", SharedMesh(ParkingMarks, lines));

    auto& paths = dispatch->AddComponent<RaiserPath>();
    for (int row = 0; row < rowCount; ++row) {
        PointPathArray& route = paths.RaiserPathes.emplace_back();
        for (const Course& section : RouteSections(row, lines))
            route.pathes.emplace_back(dispatch.Add(Marker(section, dispatch::deckHeight)));
    }
    // The van pulls up short of its path's end, and that leaves its load bed before the opening.
    const Vec3 stop{HallMaxX(lines) + vanLaneOffset, 0, bayZ + 1.5f};
    const Vec3 road = axis::forward * vanRoadReach;
    paths.raiserVanEnterPathes.emplace_back(dispatch.Add(Marker({stop - road, stop}, 0)));
    paths.raiserVanLeavePathes.emplace_back(dispatch.Add(Marker({stop, stop + road}, 0)));
    if (theme == LineTheme::Main)
        for (auto* round : dispatch.Add(VisitorRounds()).GetComponentsInChildren<BehaviorController>())
            paths.coffeeWorkerBehaviors.emplace_back(*round);

    const Ref<Animator> loading = dispatch.Add(LoadingScene(style).At({HallMaxX(lines), 0, bayZ})).Get<Animator>();
    dispatch->AddComponent<RaiserManager>().raiserPrefab = Prefab([=] { return BuildRaiser(style); });
    dispatch->AddComponent<RaiserVanManager>().raiserVanPrefabs = {
        Prefab([=] { return BuildLiftVan(style, loading); })};
    return dispatch;
}

} // namespace qb::art
