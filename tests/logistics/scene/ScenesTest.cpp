/*
 * Runs each scene fully built until every line has earned money, checking each second that the
 * vans keep to the asphalt. It then photographs the hall in steps along its length and holds each
 * picture to a budget of draw calls and triangles.
 */
#include "BuiltScene.h"
#include "logistics/art/yard/YardGround.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"
#include "logistics/scene/Map.h"
#include "logistics/views/lines/GeneratorWorkerView.h"
#include "support/Photographer.h"

#include <set>

namespace qb {
namespace {

class Scene : public BuiltScene {
protected:
    void WatchPay(int line)
    {
        // A reference, so that the assignment below replaces the worker's own callback. The
        // original is copied into the lambda first and still does the paying. Gold is cleared
        // before each payment, so a positive balance can only come from this line.
        auto& pay = Map::Instance()
                        ->FindItem(fmt::format("Generator{}", line))
                        ->GetObject()
                        .GetComponentInChildren<GeneratorWorkerView>()
                        ->SortingEnd;
        pay = [this, line, credit = pay](double count, GeneratorWorker& worker) {
            DataManager::Instance().gold.Set(0);
            credit(count, worker);
            if (DataManager::Instance().gold.Get() > 0)
                linesThatPaid.insert(line);
        };
    }

    std::set<int> linesThatPaid;
};

TEST_P(Scene, WorksAndKeepsToItsBudgetWithEverythingBuilt)
{
    const SceneCase scene = GetParam();
    Open(scene);
    const std::string& event = SceneManager::Instance().resourceId;
    ASSERT_EQ(event, scene.eventTheme ? fmt::format("/Event{}", scene.eventTheme) : "");
    ASSERT_EQ(GeneratorManager::TotalGeneratorCount(), scene.lines);
    ASSERT_EQ(Map::Instance()->sceneView->generators->ChildCount(), scene.lines);
    for (int line = 1; line <= scene.lines; ++line)
        WatchPay(line);

    const art::YardGround ground(VanConfigManager::GetRoutes(scene.centre, event));
    // Ends as soon as all lines have paid, and fails after 180 seconds with the list of those that
    // did.
    for (int second = 0; std::ssize(linesThatPaid) < scene.lines; ++second) {
        ASSERT_LT(second, 180) << "only these lines pay: " << testing::PrintToString(linesThatPaid);
        RunSeconds(1);
        for (const Ref<FleetVan>& van : VanManager::Instance().Vans()) {
            const Vec3 at = van->GetObject().Position();
            // The distance is negative on the asphalt. For a van 2 wide the limit would be -0.8,
            // so its side may overhang the edge by less than 0.2.
            ASSERT_LT(ground.DistanceToAsphalt({at.x, at.z}), 0.2f - floorPlan::vanWidth / 2) << at.x << ", " << at.z;
        }
    }

    Photographer photographer;
    for (float x = floorPlan::hallMinX; x < floorPlan::HallMaxX(scene.lines); x += 30) {
        Photographer::Aim({x, 0, floorPlan::presorter.z}, Map::SizeOnScreen(Map::Instance()->MaxFieldOfView));
        photographer.Shoot();
        EXPECT_LE(photographer.Stats().drawCalls, 100) << x;
        EXPECT_LE(photographer.Stats().triangles, 150'000) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, Scene, testing::ValuesIn(everyScene), SceneCaseName);

} // namespace
} // namespace qb
