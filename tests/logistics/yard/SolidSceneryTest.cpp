#include "YardTest.h"
#include "logistics/art/scenes/Surroundings.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/views/AirPlanCargo.h"
#include "logistics/views/paths/Path.h"

#include <fmt/core.h>

namespace qb {
namespace {

using art::scenery::Site;

// Every scene: the nine centres, and the two events.
const YardTest::Centre scenes[] = {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {1, "/Event1"}, {1, "/Event2"}};

std::string SceneName(const testing::TestParamInfo<int>& info)
{
    const YardTest::Centre& scene = scenes[info.param];
    return scene.eventId.empty() ? fmt::format("Centre{}", scene.index) : fmt::format("Event{}", scene.eventId.back());
}

Site DressedSite(const YardTest::Centre& scene)
{
    const VanRoutes routes = VanConfigManager::GetRoutes(scene.index, scene.eventId);
    return art::scenery::Dress(art::scenery::SceneSetting(scene.index, scene.eventId), routes);
}

// Whether a rectangle of the ground, turned by `right` and `forward`, overlaps an upright one. Points are (x, z).
bool Overlaps(Vec2 centre, Vec2 right, Vec2 forward, Vec2 halfSize, const Rect& solid)
{
    const Vec2 between = solid.Centre() - centre;
    const Vec2 half = solid.Size() / 2.f;
    for (const Vec2& axis : {Vec2(1, 0), Vec2(0, 1), right, forward}) {
        const float reach = std::abs(dot(right, axis)) * halfSize.x + std::abs(dot(forward, axis)) * halfSize.y +
                            std::abs(axis.x) * half.x + std::abs(axis.y) * half.y;
        if (std::abs(dot(between, axis)) >= reach)
            return false;
    }
    return true;
}

int TopCountLevel()
{
    int level = 1;
    while (!ConfigManager::GetVanCountLevelIsMax(level + 1))
        ++level;
    return level;
}

class SolidScenery : public YardTest, public testing::WithParamInterface<int> {};

TEST_P(SolidScenery, KeepsOutOfTheVansWay)
{
    Centre scene = scenes[GetParam()];
    const Site site = DressedSite(scene);
    ASSERT_FALSE(site.solids.empty());
    // Only what stands near the yard can be in a van's way.
    std::vector<Rect> near;
    const Rect yard = Rect::Between({-30, -10}, {60, 110});
    for (const std::vector<Rect>* standing : {&site.solids, &site.furniture})
        std::ranges::copy_if(*standing, std::back_inserter(near),
                             [&](const Rect& solid) { return !yard.Intersection(solid).IsEmpty(); });
    scene.places = floorPlan::dockCount;
    scene.countLevel = TopCountLevel();
    Open(scene);
    constexpr int seconds = 900;
    for (int frame = 0; frame < seconds * Time::framesPerSecond; ++frame) {
        Tick();
        if (frame % 4 != 0)
            continue;
        for (const Ref<FleetVan>& van : Fleet().Vans()) {
            const GameObject& object = van->GetObject();
            const Vec3 at = object.Position();
            const Vec2 right = normalize(Vec2(object.Right().x, object.Right().z));
            const Vec2 forward = normalize(Vec2(object.Forward().x, object.Forward().z));
            const Vec2 half(floorPlan::vanLength / 2, floorPlan::vanWidth / 2);
            for (const Rect& solid : near) {
                ASSERT_FALSE(Overlaps({at.x, at.z}, right, forward, half, solid))
                    << fmt::format("van {} at ({}, {}) in ({}, {}, {} x {})", van->createIndex, at.x, at.z, solid.x,
                                   solid.y, solid.width, solid.height);
            }
        }
    }
}

// What walks, drives, rolls or swims about the land: cars, trains, people and animals. Each goes round its course in
// the time allowed, and keeps out of every footprint that it is not itself part of, the hall's furniture too.
TEST_P(SolidScenery, KeepsOutOfTheWayOfAllThatMoves)
{
    const Site site = DressedSite(scenes[GetParam()]);
    std::vector<Rect> standing = site.solids;
    standing.insert(standing.end(), site.furniture.begin(), site.furniture.end());
    constexpr double seconds = 240;
    constexpr double step = 0.2;
    // Flakes, puffs and the like are too light to count, and what flies overhead cannot run into anything.
    constexpr float smallest = 0.7f;
    constexpr float airborne = 1.5f;
    for (std::size_t index = 0; index < site.movers.size(); ++index) {
        const art::scenery::Mover& mover = site.movers[index];
        const Bounds bounds = mover.mesh->bounds;
        if (mover.carried || std::max(bounds.Size().x, bounds.Size().z) < smallest)
            continue;
        const Vec3 first = mover.motion(0).position;
        bool moves = false;
        for (double time = 0; time < seconds && !moves; time += 1)
            moves = glm::distance(Vec2(first.x, first.z),
                                  Vec2(mover.motion(time).position.x, mover.motion(time).position.z)) > 1;
        // A sail that turns or a dancer who hops in place belongs to where it stands.
        if (!moves)
            continue;
        // One fault for each mover: the first place where it runs into something.
        bool clear = true;
        for (double time = 0; time < seconds && clear; time += step) {
            const art::scenery::Placement at = mover.motion(time);
            if (at.position.y + bounds.min.y * at.scale > airborne)
                continue;
            const Vec3 right3 = at.rotation * Vec3(1, 0, 0);
            const Vec3 forward3 = at.rotation * Vec3(0, 0, 1);
            const Vec2 right = normalize(Vec2(right3.x, right3.z));
            const Vec2 forward = normalize(Vec2(forward3.x, forward3.z));
            const Vec2 middle = Vec2(at.position.x, at.position.z) +
                                at.scale * (right * bounds.Centre().x + forward * bounds.Centre().z);
            const Vec2 half = at.scale * Vec2(bounds.Size().x, bounds.Size().z) / 2.f;
            for (const Rect& solid : standing) {
                if (clear && Overlaps(middle, right, forward, half, solid)) {
                    clear = false;
                    ADD_FAILURE() << fmt::format("mover {} ({:.1f} x {:.1f}) at ({:.1f}, {:.1f}) after {:.1f} s in "
                                                 "({:.1f}, {:.1f}, {:.1f} x {:.1f})",
                                                 index, bounds.Size().x, bounds.Size().z, middle.x, middle.y, time,
                                                 solid.x, solid.y, solid.width, solid.height);
                }
            }
        }
    }
}

// The crews, the coffee corner's workers and the raisers go about the hall's floor, and the air hub's tug round its
// own loop: no scenery may stand in either.
TEST_P(SolidScenery, LeavesTheHallAndTheFreightLoopClear)
{
    const Centre scene = scenes[GetParam()];
    const art::scenery::Setting setting = art::scenery::SceneSetting(scene.index, scene.eventId);
    const Site site = DressedSite(scene);
    const Rect floor = Rect::Between({floorPlan::hallMinX, floorPlan::hallMinZ},
                                     {floorPlan::HallMaxX(setting.lines), floorPlan::hallMaxZ});
    for (const Rect& solid : site.solids) {
        EXPECT_TRUE(floor.Intersection(solid).IsEmpty())
            << fmt::format("({:.1f}, {:.1f}, {:.1f} x {:.1f})", solid.x, solid.y, solid.width, solid.height);
    }
    if (!setting.prop)
        return;
    const Ref<GameObject> prop = Instantiate(setting.prop());
    const Ref<AirPlanCargo> cargo = prop->GetComponentInChildren<AirPlanCargo>();
    if (!cargo)
        return;
    // The tug and its dollies, each well inside a square of this size.
    constexpr float reach = 3.4f;
    for (const Ref<GameObject>& section : cargo->pathes) {
        const Path path = Path::FromMarkers(*section);
        for (float distance = 0; distance <= path.Length(); distance += 0.5f) {
            const Vec3 at = path.GetPointAtDistance(distance);
            const Rect square{at.x - reach / 2, at.z - reach / 2, reach, reach};
            for (const Rect& solid : site.solids) {
                ASSERT_TRUE(square.Intersection(solid).IsEmpty())
                    << fmt::format("the tug at ({:.1f}, {:.1f}) in ({:.1f}, {:.1f}, {:.1f} x {:.1f})", at.x, at.z,
                                   solid.x, solid.y, solid.width, solid.height);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SolidScenery, testing::Range<int>(0, std::size(scenes)), SceneName);

} // namespace
} // namespace qb
