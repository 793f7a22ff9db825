#include "core/config/ConfigManager.h"

#include "core/config/ConfigTables.h"
#include "core/data/SceneManager.h"
#include "core/foundation/Settings.h"
#include "support/EngineTest.h"
#include "support/FactoryTables.h"

namespace qb {
namespace {

using ConfigTest = EngineTest;
using Config = ConfigManager;

// The price given where a list or table has ended, so that no balance reaches it.
constexpr double unaffordable = std::numeric_limits<double>::max();

TEST_F(ConfigTest, RefusesAnUnfitFileOfEitherSetAndKeepsItsTables)
{
    // Some texts are not valid JSON, while others parse but have the wrong shape: a string for a
    // number, sorting rows without a row 1, a second row without its speeds, a milestone without a
    // level.
    const std::pair<std::string_view, std::string> cases[] = {
        {"item.json", ""},
        {"task.json", R"({"one":{}})"},
        {"misc_config.json", R"({"serverBatchDelay":"2"})"},
        {"misc_config.json", "null"},
        {"init_data.json", R"({"gem":"many"})"},
        {"shop_package_b.json", "[]"},
        {"event_shop_panel_config2.json", "{"},
        {"sorting_count.json", R"({"2":{"cost":[1],"count":[1]}})"},
        {"event_sorting_time.json", R"({"1":{"cost":[1],"speed":[1]},"2":{"cost":[1]}})"},
        {"milestone.json", R"({"1":{"multiplier":[1,1],"prefab":["A"]}})"},
    };
    const FactoryTables factory;
    factory.Load();
    for (const auto& [name, text] : cases) {
        // Each refused set also carries an empty iap.json. Had any part of it been taken over, the
        // product ids would be gone, which the last check of this test would show.
        const FactoryTables tables = FactoryTables(factory).Replace("iap.json", "[]").Replace(name, text);
        EXPECT_FALSE(Config::TryInitConfig(tables.mainTexts, tables.eventTexts)) << name << text;
    }
    EXPECT_FALSE(Config::TryInitConfig(factory.mainTexts, {}));
    EXPECT_FALSE(Config::GetAllProductIds().empty());
}

TEST_F(ConfigTest, LoadsTheLocalFiles)
{
    EXPECT_EQ(Await(Config::LoadLoadStreamingAssetsConfig()), "Success");
    EXPECT_FALSE(Config::GetMapItems().empty());
    EXPECT_FALSE(Config::GetPresortPathList("Turn").empty());
    EXPECT_THROW(Config::GetPresortPathList("Nowhere"), std::out_of_range);
}

TEST_F(ConfigTest, SortingLevelsGoByKeyAndEndWhereTheirListsDo)
{
    FactoryTables()
        .Replace("sorting_count.json", R"({"1":{"cost":[5,6],"count":[1,2]},"2":{"level":9,"cost":[7],"count":[3]},)"
                                       R"("3":{"cost":[1,1,1],"count":[1,1,1]}})")
        .Replace("sorting_time.json", R"({"1":{"cost":[],"speed":[1]}})")
        .Load();
    // The key is the level and the place in the lists is the line: row 2, first entry, gives cost
    // 7 and count 3. The row's own `level` of 9 has no say.
    EXPECT_EQ(Config::GetSortingCountByLevel(1, 2), (SortingCountData{1, 2, 7, 3}));
    EXPECT_EQ(Config::GetSortingCountByLevel(2, 2), (SortingCountData{2, 2, unaffordable, 0}));
    for (const auto& [gen, level] : {std::pair{1, 4}, {1, 0}, {0, 1}, {3, 3}})
        EXPECT_EQ(Config::GetSortingCountByLevel(gen, level).gen, 0) << gen << " " << level;
    EXPECT_EQ(Config::GetSortingTimeByLevel(1, 1).gen, 0);
}

TEST_F(ConfigTest, MilestonesAccumulateAndSkipALineWithoutAFactor)
{
    FactoryTables()
        .Replace("milestone.json", R"({"1":{"level":5,"multiplier":[2,3],"worker":1,"prefab":["A","B"]},)"
                                   R"("9":{"level":10,"multiplier":[4],"worker":2,"prefab":["C"]},)"
                                   R"("3":{"level":20,"multiplier":[5,7],"worker":4,"prefab":["D","E"]}})")
        .Load();
    ExpectError("Milestone config error: 2 - 10");
    EXPECT_EQ(Config::GetMilestoneDataByLevel(1, 4), (MilestoneData{0, 5, 2, 1, 1, 0, "Generator1_0"}));
    // Factors multiply and workers add up: 2 * 4 = 8 and 1 + 2 = 3, with level 20 and its factor 5
    // next.
    EXPECT_EQ(Config::GetMilestoneDataByLevel(1, 10), (MilestoneData{10, 20, 5, 8, 4, 3, "C"}));
    EXPECT_EQ(Config::GetMilestoneDataByLevel(2, 10), (MilestoneData{5, 20, 7, 3, 4, 1, "B"}));
    // Past the last row the factor is 3 * 7 = 21 and the workers 1 + 4 = 5; the next level is the
    // largest int, out of reach.
    EXPECT_EQ(Config::GetMilestoneDataByLevel(2, 99), (MilestoneData{20, 2147483647, 0, 21, 0, 5, "E"}));
    EXPECT_FALSE(Config::GetMilestoneDataByLevel(1, -1));
    ExpectError("Error milestone: 1 - -1");
    EXPECT_THROW(Config::GetMilestoneDataByLevel(3, 1), std::out_of_range);
}

TEST_F(ConfigTest, PrestigeBeyondTheTableCannotBeBought)
{
    FactoryTables().Replace("prestige.json", R"({"1":{"profit":2},"2":{"profit":3,"name":"last","road":1}})").Load();
    PrestigeConfig row;
    EXPECT_TRUE(Config::GetPrestigeConfig(2, row));
    // Despite the false, the row is filled in: it has the id asked for and the last row's name,
    // but no road.
    EXPECT_FALSE(Config::GetPrestigeConfig(4, row));
    EXPECT_EQ(std::tie(row.id, row.price, row.profit, row.name, row.road), std::tuple(4, unaffordable, 9.f, "last", 0));
    EXPECT_THROW(Config::GetPrestigeConfig(0), std::out_of_range);
    EXPECT_EQ(Config::GetPrestigeProfit(0), 1);
    // The profits multiply, 2 * 3 = 6, and stop growing after the last row; index 0 gives the
    // neutral 1.
    EXPECT_EQ(Config::GetPrestigeProfit(5), 6);
}

TEST_F(ConfigTest, SearchesFollowTheFileAndEachMissHasItsAnswer)
{
    FactoryTables tables;
    tables.Replace("task.json", R"({"7":{"id":7,"rank_id":9},"5":{"id":5,"rank_id":3},"2":{"id":2,"rank_id":3}})")
        .Replace("machine_card.json", R"([{"gen":1,"level":2},{"gen":2,"level":1},{"gen":1,"level":1,"name":"low"}])")
        .Replace("tutorial_desc.json", R"({"4":{"step":1,"desc":"first"},"3":{"step":1}})")
        .Replace("shop_package.json", R"({"1":{"product_id":"pack"}})");
    tables.Load();
    // The second load must replace the first: if rows were appended, the two tutorial lines below
    // would be four.
    tables.Load();
    // The next task has the lowest rank above the given one. Tasks 5 and 2 share rank 3, and 5
    // wins as it comes first in the file.
    EXPECT_EQ(Config::GetNextTaskId(0), 5);
    EXPECT_EQ(Config::GetNextTaskId(3), 7);
    EXPECT_EQ(Config::GetNextTaskId(9), 0);
    // Cards are ordered by level instead: the level 1 card comes first though the file has it
    // last.
    EXPECT_EQ(Config::GetMachineCardConfig(1).at(0).name, "low");
    EXPECT_EQ(Config::GetTutorialDescs(1).size(), 2u);
    EXPECT_EQ(Config::GetTutorialDescs(1)[0].desc, "first");
    EXPECT_TRUE(Config::GetShopPackageConfig(1, "pack"));
    EXPECT_FALSE(Config::GetShopPackageConfig(1, "other"));

    EXPECT_EQ(Config::GetTaskRewardCount(99), 0);
    ExpectError("TaskConfig Error id:99");
    // An unknown id falls back to row 1 and logs an error, as the van's exit does below.
    EXPECT_EQ(Config::GetPackageConfig(99).id, 1);
    ExpectError("GetPackageConfig error: 99");
    EXPECT_EQ(Config::GetVanPathExit(99), Config::GetVanPathExit(1));
    ExpectError("GetVanPathExit error: 99");
    EXPECT_EQ(Config::GetAnalysisAdjustToken(99), "");
    EXPECT_THROW(Config::GetNoticeConfig("none"), std::out_of_range);
    EXPECT_THROW(Config::GetConveyorConfig(0), std::out_of_range);
}

TEST_F(ConfigTest, SelectsTheSceneAndThePackageGroup)
{
    FactoryTables()
        .Replace("misc_config.json", R"({"shop_package_group":"A","verified_version":")" + AppVersion() + "\"}")
        .Replace("shop_package_b.json", R"({"77":{}})")
        .Replace("event_ad_vip.json", R"([{"genId":42}])")
        .Replace("event_shop_panel_config.json", R"({"1":{"logicName":"First"}})")
        .Replace("event_shop_panel_config2.json", R"({"1":{"logicName":"Second"}})")
        .Load();
    EXPECT_TRUE(Config::IsVerified());
    EXPECT_FALSE(Config::IsVideoVerified());
    Config::SelectShopPackageGroup();
    EXPECT_TRUE(Config::GetShopPackageConfig(77));

    Config::SelectEventSceneConfig(1);
    EXPECT_EQ(Config::GetShopEventConfigs().at(1).logicName, "First");
    // The second event scene reads its own shop file, so the same key 1 now gives another row.
    Config::SelectEventSceneConfig(2);
    EXPECT_EQ(Config::GetShopEventConfigs().at(1).logicName, "Second");
    EXPECT_EQ(SceneManager::Instance().resourceId, "/Event2");
    EXPECT_TRUE(Config::GetAdVipConfigs(42));

    // Going back must undo the whole selection: the shop rows, the resource id and the event's VIP
    // row 42.
    Config::SelectMainSceneConfig();
    EXPECT_NE(Config::GetShopEventConfigs().at(1).logicName, "Second");
    EXPECT_EQ(SceneManager::Instance().resourceId, "");
    EXPECT_FALSE(Config::GetAdVipConfigs(42));
}

} // namespace
} // namespace qb
