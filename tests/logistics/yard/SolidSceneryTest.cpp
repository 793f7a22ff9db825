#include "YardTest.h"
#include "logistics/art/scenes/Surroundings.h"
#include "logistics/model/FloorPlan.h"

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
    std::ranges::copy_if(site.solids, std::back_inserter(near),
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

INSTANTIATE_TEST_SUITE_P(Scenes, SolidScenery, testing::Range<int>(0, std::size(scenes)), SceneName);

} // namespace
} // namespace qb
