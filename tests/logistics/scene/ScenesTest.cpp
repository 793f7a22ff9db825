#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "engine/json/JsonMapper.h"
#include "engine/storage/Files.h"
#include "logistics/art/yard/YardGround.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"
#include "logistics/scene/Map.h"
#include "logistics/views/lines/GeneratorWorkerView.h"
#include "support/GameTest.h"
#include "support/Photographer.h"

#include <set>

namespace qb {
namespace {

struct SceneCase {
    int centre;
    int lines;
    int eventTheme = 0;
};

class Scene : public GameTest, public testing::WithParamInterface<SceneCase> {
protected:
    // Everything is bought, and the piles are empty: a line pays only for what the vans bring.
    static Json BuiltUp(const SceneCase& scene)
    {
        Json record = Json::Parse(Files::Read("tests/saves/late.json"));
        Json::Array lines;
        for (int id = 1; id <= scene.lines; ++id)
            lines.push_back(Json::Parse(fmt::format(R"({{"id": {}, "countLevel": 300, "timeLevel": 50}})", id)));
        record.Set("generators", lines);
        record.Set("prestige_index", scene.centre);
        record.Set("conveyor_out_stock", scene.lines);
        record.Set("multiple_income", 3);
        for (const char* level : {"van_cargo_level", "conveyor_level"})
            record.Set(level, scene.eventTheme ? 250 : 400);
        for (const char* extra : {"double_income", "offline_manager", "coffee_unlocked"})
            record.Set(extra, true);
        return record;
    }

    void Open(const SceneCase& scene)
    {
        Json record = BuiltUp(scene);
        if (scene.eventTheme) {
            record.Set("event_userdata", BuiltUp(scene));
            record.Set("current_scene", static_cast<int>(SceneType::EventScene));
            record.Set("event_sceneData",
                       ToJsonValue(EventSceneData{.roundId = 1, .resourceId = scene.eventTheme, .rewards = {}}));
            record.Set("event_sceneTime", ToJsonValue(EventSceneTime{.endTimeStamp = startUnixSeconds + 3600}));
        }
        // A tall phone sees the most.
        options.screenSize = {180, 420};
        RestartEngine();
        const std::filesystem::path file = folder.Path() / "scene.json";
        Files::Replace(file, record.Dump());
        Launch(file.string());
    }

    void WatchPay(int line)
    {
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
    for (int second = 0; std::ssize(linesThatPaid) < scene.lines; ++second) {
        ASSERT_LT(second, 180) << "only these lines pay: " << testing::PrintToString(linesThatPaid);
        RunSeconds(1);
        for (const Ref<FleetVan>& van : VanManager::Instance().Vans()) {
            const Vec3 at = van->GetObject().Position();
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

const SceneCase scenes[] = {{1, 4},  {2, 5},  {3, 6},  {4, 8},    {5, 9},   {6, 11},
                            {7, 12}, {8, 14}, {9, 15}, {1, 9, 1}, {1, 9, 2}};

INSTANTIATE_TEST_SUITE_P(Scenes, Scene, testing::ValuesIn(scenes), [](const auto& info) {
    return info.param.eventTheme ? fmt::format("Event{}", info.param.eventTheme)
                                 : fmt::format("Centre{}", info.param.centre);
});

} // namespace
} // namespace qb
