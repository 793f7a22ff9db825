#include "support/FactoryTables.h"

#include "core/config/ConfigFiles.h"
#include "core/config/ConfigManager.h"
#include "core/config/ConfigTables.h"
#include "core/config/ProgressConfigs.h"
#include "core/config/TransportConfigs.h"
#include "core/data/UserData.h"
#include "core/foundation/BigDouble.h"
#include "core/foundation/Crypto.h"
#include "engine/json/JsonMapper.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

using FactoryTablesTest = EngineTest;
using Config = ConfigManager;

void ExpectTexts(std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys)
        EXPECT_TRUE(Localization::Has(key)) << key;
}

// The direct lookups throw for a missing row.
void ExpectPlayableLine(int line, int prestige)
{
    SCOPED_TRACE(testing::Message() << "line " << line << " at prestige " << prestige);
    EXPECT_LE(Config::GetPackageConfig(line).sorting_maching_unlock_limit, prestige);
    EXPECT_GT(Config::GetSortingCountByLevel(line, 1).count, 0);
    EXPECT_GT(Config::GetSortingTimeByLevel(line, 1).speed, 0);
    EXPECT_GE(Config::GetMilestoneDataByLevel(line, 1)->worker, 1);
    EXPECT_GE(std::ssize(Config::GetConveyorConfig(1).percentage_gen), line);
    const ConveyorOutConfig outlet = Config::GetConveyorOutConfig(line);
    EXPECT_LE(outlet.scene_unlock_limit, prestige);
    EXPECT_THAT(outlet.package_gen, testing::Contains(line));
    EXPECT_FALSE(Config::GetConveyorLevelIsMax(outlet.conveyor_level_limit));
    EXPECT_FALSE(Config::GetPresortPathList("OutPath" + std::to_string(line)).empty());
    EXPECT_TRUE(Config::GetAdVipConfigs(line));
    EXPECT_FALSE(Config::GetMachineCardConfig(line).empty());
    EXPECT_GT(Config::GetCoffeeMakeConfig(line).requested_coffee_beans, 0);
}

TEST_F(FactoryTablesTest, TheListsNameEveryCopyWithItsDigest)
{
    const auto names = FromJson<std::vector<std::string>>(Files::Read(options.assetFolder / "cache_files.json"));
    const Json digests = Json::Parse(Files::Read(options.assetFolder / "version.json"));
    EXPECT_EQ(names.size(), ConfigFiles::Files.size() + ConfigFiles::EventFiles.size());
    for (const std::string& name : names)
        EXPECT_EQ(digests[name].StringOr(""), Crypto::GetFileMD5(options.assetFolder / "cache" / name)) << name;
}

TEST_F(FactoryTablesTest, EveryLineOfEveryCentreHasItsRows)
{
    FactoryTables().Load();
    for (const bool inEvent : {false, true}) {
        SCOPED_TRACE(inEvent ? "event set" : "main set");
        if (inEvent)
            Config::SelectEventSceneConfig(1);
        for (const PrestigeConfig& centre : Config::GetAllPrestigeConfigs()) {
            ExpectTexts({centre.name, centre.desc});
            for (int line = 1; line <= centre.generatorCount; ++line)
                ExpectPlayableLine(line, centre.id);
        }
        for (int place = 1; place <= Config::GetConveyorInMaxStock(); ++place)
            EXPECT_EQ(Config::GetConveyorInPriceConfig(place).id, place);
    }
}

// Its tutorial runs, and its first prize is not won by standing still.
TEST_F(FactoryTablesTest, AnEventDepotStartsNewAndShortOfItsFirstPrize)
{
    FactoryTables().Load();
    for (const int theme : {1, 2}) {
        Config::SelectEventSceneConfig(theme);
        const auto record = UserData::Parse(Config::GetInitUserDataString());
        EXPECT_TRUE(record->new_user) << theme;
        EXPECT_LT(BigDouble::Parse(record->gold), BigDouble(Config::GetEventSceneRewardById(1).cash_requirement))
            << theme;
    }
}

// The tutorial shows one dock and one outlet, and a queue of vans; the optional guides wait for the gold that their
// purchase costs.
TEST_F(FactoryTablesTest, TheFirstCentreStartsAsTheGuidesExpect)
{
    FactoryTables().Load();
    const auto record = UserData::Parse(Config::GetInitUserDataString());
    EXPECT_EQ(record->conveyor_in_stock, 1);
    EXPECT_EQ(record->conveyor_out_stock, 1);
    EXPECT_GE(Config::GetVanCountConfigByLevel(record->van_count_level).van_count, 2);

    const TutorialConfig guide = Config::GetTutorialConfig();
    EXPECT_GE(guide.tutorialRequestAmount1, Config::GetConveyorOutConfig(2).cost);
    EXPECT_GE(guide.tutorialRequestAmount2, Config::GetPackageConfig(2).sorting_machine_price);
    EXPECT_GE(guide.tutorialRequestAmount3, Config::GetPrestigeConfig(2).price);
}

TEST_F(FactoryTablesTest, ReferencesLeadSomewhere)
{
    FactoryTables().Load();
    const SharedTables& tables = Global<ConfigTables>().sets.shared;
    for (const TechConfig& row : tables.TechConfigs)
        ExpectTexts({row.name, row.desc});
    for (const MachineCardConfig& row : tables.machineCardConfigs)
        ExpectTexts({row.name, row.machine_name});
    for (const auto& [id, row] : tables.TaskConfigs)
        ExpectTexts({row.name, row.desc});
    for (const auto& [id, row] : tables.tutorialDescs)
        ExpectTexts({row.title, row.desc});
    for (const auto& [id, row] : tables.noticeConfigs)
        ExpectTexts({row.title, row.desc});
    for (const auto& [id, row] : tables.luckySpinConfigs)
        ExpectTexts({row.name, row.desc});
    for (const auto& [id, row] : tables.eventSceneRewards) {
        if (!row.reward_name.empty())
            ExpectTexts({row.reward_name, row.reward_desc});
        EXPECT_TRUE(tables.resourcesConfigs.contains(row.reward_icon)) << id;
    }
    for (const auto& [id, row] : tables.shopConfigs)
        EXPECT_THAT(Config::GetAllProductIds(), testing::Contains(row.product_id));
    for (const auto* packages : {&tables.shopPackagesA, &tables.shopPackagesB})
        for (const auto& [id, row] : *packages)
            EXPECT_EQ(Config::GetIAPConfig(row.product_id).package_type, "iap_package") << id;
    for (const auto& [id, row] : tables.boxConfigs)
        EXPECT_FALSE(Config::GetBoxChanceConfigs(row.box_chance).empty()) << id;
    for (const ItemData& item : Config::GetMapItems())
        EXPECT_TRUE(tables.itemConfigs.contains(item.id)) << item.id;
}

} // namespace
} // namespace qb
