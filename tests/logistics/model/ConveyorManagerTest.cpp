#include "engine/scene/GameObject.h"
#include "logistics/model/FleetVan.h"
#include "support/RulesTest.h"

namespace qb {
namespace {

// A van reduced to its cargo: unloading begins with all of it still to go, and the calls that
// would show something do nothing.
struct ParkedVan : FleetVan {
    void Init(const VanPoint&) override {}
    void InitPostion(Vec3) override {}
    void SetTarget(const VanPoint&) override {}
    void PlayAni(std::string_view) override {}
    void StartUnloading() override { leftCargo = cargo; }
    void ShowDouble(float) override {}
    void PlayUpgradeEffect() override {}
    void Clear() override {}
};

class ConveyorManagerTest : public RulesTest {
protected:
    // At 2 cargo a second.
    void LoadWithShares(std::string_view weights)
    {
        // Doubled braces are how fmt writes a single one. A count of 120 a minute is the 2 a
        // second promised above.
        tables.Replace("conveyor.json", fmt::format(R"({{"1": {{"id": 1, "count": 120, "ani_speed": 1,
            "show_icon": ["2-4", "7"], "package_id": [3], "percentage_gen": [{}]}}}})",
                                                    weights));
        Load();
    }

    FleetVan& Park(int place, float cargo)
    {
        // A deque keeps references to its elements valid when more are added at the end, so a van
        // parked earlier can still be used after the next one.
        FleetVan& van = vans.emplace_back();
        van.unloadingStockIndex = place;
        van.cargo = cargo;
        conveyor.StartUnloading(van);
        return van;
    }

    std::deque<ParkedVan> vans;
};

TEST_F(ConveyorManagerTest, SplitsTheCargoAndHandsItOutInParcels)
{
    LoadWithShares("4, 1, 1, 0, 2"); // the centre has no fifth line
    FleetVan& full = Park(1, 100);
    FleetVan& light = Park(2, 4);
    // A quarter second takes half a unit off a van, too little for a parcel, so the line gets
    // nothing yet.
    conveyor.UpdateData(0.25f);
    EXPECT_EQ(conveyor.GetCountByGenType(1), 0);
    conveyor.UpdateData(7.75f);
    // After 8 seconds at 2 a second the full van has given 16 of its 100. The light one ran out
    // after 2 seconds and must stop at 0, not go below.
    EXPECT_EQ(full.leftCargo, 84);
    EXPECT_EQ(light.leftCargo, 0);

    // Two vans at one outlet.
    EXPECT_EQ(conveyor.GetCountByGenType(1), 5);
    conveyor.StopUnloading(light);
    EXPECT_FALSE(conveyor.IsPlaceOccupied(2));
    EXPECT_TRUE(conveyor.IsPlaceOccupied(1));
    EXPECT_EQ(conveyor.GetCountByGenType(1), 5);
    EXPECT_EQ(conveyor.GetCountByGenType(2), 2.5f);
    EXPECT_EQ(conveyor.GetCountByGenType(12), 0);

    std::set<int> boxes;
    // One draw shows one box, so many are needed to see the whole range "2-4" and nothing outside
    // it.
    for (int draw = 0; draw < 100; ++draw)
        boxes.insert(conveyor.GetBoxId(1));
    EXPECT_THAT(boxes, testing::ElementsAre(2, 3, 4));
    EXPECT_EQ(conveyor.GetBoxId(2), 1);
    // The table names a package for the first line alone, so the second falls back to 1.
    EXPECT_EQ(conveyor.GetPackageIdByGenId(2), 1);
}

// Two shares for four lines are reported as an error. Shares that add up to 0 must give 0, where
// dividing by their sum would not yield a number.
TEST_F(ConveyorManagerTest, MissingOrEmptySharesGiveNothing)
{
    LoadWithShares("0, 0");
    ExpectError("percentage_gen error count = 2");
    EXPECT_EQ(conveyor.GetPercentByGenType(1), 0);
    EXPECT_EQ(conveyor.GetPercentByGenType(4), 0);
}

TEST_F(ConveyorManagerTest, OutletsNeedTheirLevelAndEndWithTheLines)
{
    record->gold = "1E+12";
    Load();
    conveyor.UpgradeOutStock();
    // Gold is plentiful, so it is the conveyor's level that holds the outlet back, and a refused
    // purchase must cost nothing.
    EXPECT_EQ(conveyor.GetOutStockCount(), 1);
    EXPECT_EQ(Gold(), 1e12);

    // Conveyor and outlets are raised in turn, since an outlet needs its level. There are far more
    // attempts than lines, to show that the count stops at the last line.
    for (int attempt = 0; attempt < 100; ++attempt) {
        conveyor.UpgradeConveyorLevel();
        conveyor.UpgradeOutStock();
    }
    EXPECT_EQ(record->conveyor_out_stock, lines.TotalGeneratorCount());
    EXPECT_EQ(record->history_max_outstock_count, lines.TotalGeneratorCount());
    EXPECT_THAT(conveyor.GetPackageGen(), testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(conveyor.GetUpgradeOutStockSceneLimit(), std::numeric_limits<int>::max());
}

// The yard of a new player as the shipped tables make it, and what its first upgrades cost and give. The delivered
// cargo a second is the estimate by which offline earnings are paid.
TEST_F(ConveyorManagerTest, TheTablesSetTheYardsPricesSharesAndRates)
{
    record->gold = "1000000";
    Load();
    const VanManager& fleet = VanManager::Instance();
    EXPECT_EQ(fleet.GetCargo(), 40);
    EXPECT_EQ(fleet.GetUpgradeCargoPrice(), 20);
    EXPECT_EQ(fleet.GetCount(), 3);
    EXPECT_EQ(ConfigManager::GetVanCountConfigByLevel(1).speed, 8);
    EXPECT_EQ(fleet.GetUpgradeCountPrice(), 120);
    EXPECT_EQ(conveyor.GetUpgradeInStockPrice(), 50);
    EXPECT_EQ(conveyor.GetUpgradeOutStockPrice(), 240);
    EXPECT_EQ(conveyor.UnloadingSpeed(), 2.5f);
    // A cargo of 40 at 2.5 a second takes 16 seconds.
    EXPECT_EQ(fleet.GetUnloadingTime(), 16);
    EXPECT_DOUBLE_EQ(fleet.GetRealFlux(), 1.1090488868431172);

    std::vector<double> spent;
    for (int level = 2; level <= 5; ++level) {
        const double before = Gold();
        // Read before the upgrade, because afterwards it is the price of the next level.
        const double price = conveyor.GetUpgradeLevelPrice();
        conveyor.UpgradeConveyorLevel();
        EXPECT_NEAR(before - Gold(), price, 1e-6);
        spent.push_back(price);
    }
    EXPECT_THAT(spent, testing::ElementsAre(16, 18, 21, 24));
    EXPECT_FLOAT_EQ(conveyor.UnloadingSpeed(), 5.7166667f);
    EXPECT_DOUBLE_EQ(fleet.GetRealFlux(), 1.4779769209875977);
    // The two shares are 20/27 and 7/27, which add up to 1 and leave nothing for the third line.
    EXPECT_FLOAT_EQ(conveyor.GetPercentByGenType(1), 0.7407407f);
    EXPECT_FLOAT_EQ(conveyor.GetPercentByGenType(2), 0.25925925f);
    EXPECT_EQ(conveyor.GetPercentByGenType(3), 0);
}

} // namespace
} // namespace qb
