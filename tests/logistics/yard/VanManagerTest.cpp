/*
 * Drives the fleet of vans through arrival, queueing, unloading and departure, together with its
 * upgrades, its doubling offer and the tutorial's holds. A test opens a yard with a number of
 * places and a count level, then advances time until a van reaches the state it wants. Turning the
 * conveyor off keeps vans at their places, so that a queue forms; setting a van's leftCargo to 0
 * sends it away. The last tests check path timing and texture scrolling on their own.
 */
#include "YardTest.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/render/MeshRenderer.h"
#include "logistics/views/UVAnimation.h"

namespace qb {
namespace {

// With as many vans as the count level says, however the game is balanced.
class VanFleet : public YardTest {
protected:
    VanFleet()
    {
        // Level n gives n vans, which the tests rely on when they ask for a countLevel. The table
        // must be loaded before a test opens its yard.
        FactoryTables()
            .Replace("van_count.json", R"({"1": {"level": 1, "cost": 30, "van_count": 1, "speed": 8},
                "2": {"level": 2, "cost": 400, "van_count": 2, "speed": 7},
                "3": {"level": 3, "cost": 9000, "van_count": 3, "speed": 6},
                "4": {"level": 4, "cost": 300000, "van_count": 4, "speed": 5.5}})")
            .Load();
    }
};

using enum VanState;

TEST_F(VanFleet, BeginsWithAVanThatUnloadsAtTheFirstPlace)
{
    Open({});
    Fleet().SetAdDouble(1, 2);
    Tick();
    FleetVan& van = VanAt(0);
    // The first van is already at its dock after one tick, without driving in.
    EXPECT_EQ(van.state, Unloading);
    EXPECT_EQ(van.GetObject().Position(), floorPlan::Dock(1));

    const Ref<UnloadingBar> bar = van.progressBar;
    // The offer doubles the load, so when one plain cargo is left the bar stands at a half.
    ASSERT_TRUE(DriveUntil([&] { return van.leftCargo <= van.cargo; }));
    EXPECT_NEAR(static_cast<Bar&>(*bar).value, 0.5f, 0.01f);
    ASSERT_TRUE(DriveUntil([&] { return van.path == VanPath::Exit; }));
    EXPECT_FALSE(bar);
    // The doubled profit is gone once the van is on its way out.
    EXPECT_EQ(van.Profit, 1);

    ASSERT_TRUE(DriveUntil([&] { return Fleet().Vans().empty(); }));
    Tick();
    EXPECT_EQ(&VanAt(0), &van) << "the next is due at once, and is the same object";
    EXPECT_EQ(van.path, VanPath::Entrance);
}

TEST_F(VanFleet, AWaitingVanTakesAPlaceThatIsBoughtOrFreed)
{
    Open({.places = 2, .countLevel = 4});
    conveyorRuns = false;
    Drive(60);
    // Vans 0 and 1 hold the two places and cannot empty, so 2 and 3 queue behind them, 9 units
    // apart.
    ASSERT_EQ(VanAt(2).state, WaitUnloading);
    EXPECT_NEAR(distance(VanAt(2).GetObject().Position(), VanAt(3).GetObject().Position()), 9, 0.2f);

    // The buying itself assigns the new place, with no tick in between.
    Fleet().SetUnloadingStockCount(3);
    EXPECT_EQ(VanAt(2).unloadingStockIndex, 3);
    FleetVan& last = VanAt(3);
    ASSERT_TRUE(DriveUntil([&] { return last.state == WaitUnloading; }));

    // An empty van leaves, which frees place 2 for the last one in the queue.
    VanAt(1).leftCargo = 0;
    ASSERT_TRUE(DriveUntil([&] { return last.state == Driving; }));
    EXPECT_EQ(VanAt(1).path, VanPath::Exit);
    EXPECT_EQ(last.unloadingStockIndex, 2);
}

TEST_F(VanFleet, ArrivalsTakeTheLowestFreePlace)
{
    Open({.places = 3, .countLevel = 4});
    conveyorRuns = false;
    ASSERT_TRUE(DriveUntil(
        [] { return Fleet().Vans().size() == 4 && VanAt(2).state == Unloading && VanAt(3).state == WaitUnloading; }));
    EXPECT_THAT((std::array{VanAt(0).unloadingStockIndex, VanAt(1).unloadingStockIndex, VanAt(2).unloadingStockIndex}),
                testing::ElementsAre(1, 2, 3));

    // The waiting van takes the place that is freed, though a lower one was claimed before it.
    VanAt(2).leftCargo = 0;
    ASSERT_TRUE(DriveUntil([] { return VanAt(3).state != WaitUnloading; }));
    EXPECT_EQ(VanAt(3).unloadingStockIndex, 3);
}

// A freed place is kept from the waiting vans while a tutorial panel hides the yard.
TEST_F(VanFleet, TheTutorialHoldsAWaitingVanAtItsPanels)
{
    TutorialManager& tutorial = TutorialManager::Instance();
    for (const auto& [step, subStep, held] :
         {std::tuple(6, 6, true), {6, 5, true}, {7, 5, true}, {8, 5, true}, {6, 7, false}, {8, 4, false}}) {
        Open({.places = 2, .countLevel = 4});
        conveyorRuns = false;
        ASSERT_TRUE(DriveUntil([] { return Fleet().Vans().size() >= 3 && VanAt(2).state == WaitUnloading; }));
        // The tutorial is active only while the place is bought, so neither the wait for the queue
        // nor the next yard is affected by it.
        tutorial.IsActive = true;
        tutorial.step.Set(step);
        tutorial.subStep.Set(subStep);
        Fleet().SetUnloadingStockCount(3);
        tutorial.IsActive = false;
        EXPECT_EQ(VanAt(2).state == WaitUnloading, held) << step << "." << subStep;
    }
}

TEST_F(VanFleet, ALoadKeepsTheTutorialsLock)
{
    Open({});
    Fleet().isLock = true;
    // The second load must not clear the lock; StartTutorial does, and a van comes on the next
    // tick.
    Open({});
    Drive(2);
    EXPECT_TRUE(Fleet().Vans().empty());
    Fleet().StartTutorial();
    Tick();
    EXPECT_EQ(Fleet().Vans().size(), 1u);
}

TEST_F(VanFleet, ALockedArrivalUsesUpItsInterval)
{
    Open({});
    Fleet().isLock = true;
    // The arrival falls due during this second and is lost to the lock. Unlocking does not bring
    // it back, so the next second stays empty too, until StartTutorial sends a van at once.
    Drive(1);
    Fleet().isLock = false;
    Drive(1);
    EXPECT_TRUE(Fleet().Vans().empty());
    Fleet().StartTutorial();
    Tick();
    EXPECT_EQ(Fleet().Vans().size(), 1u);
}

TEST_F(VanFleet, TheOfferGoesToVansOnTheEntranceAndThenToArrivals)
{
    Open({.countLevel = 4});
    conveyorRuns = false;
    ASSERT_TRUE(DriveUntil([] { return Fleet().Vans().size() == 3; }));
    const double plainRate = Fleet().GetEfficiencyPerMinute();

    Fleet().SetAdDouble(3, 2);
    // Van 0 is past the entrance and keeps its plain profit. The other two use up two of the three
    // doublings, which leaves one for the next arrival.
    EXPECT_THAT((std::array{VanAt(0).Profit, VanAt(1).Profit, VanAt(2).Profit}), testing::ElementsAre(1, 2, 2));
    EXPECT_EQ(Fleet().AdDoubleNums(), 1);
    EXPECT_DOUBLE_EQ(Fleet().GetEfficiencyPerMinute(), 2 * plainRate);

    conveyorRuns = true;
    ASSERT_TRUE(DriveUntil([] { return Fleet().DoubleCount() == 0; }, 300));
    EXPECT_EQ(Fleet().AdDoubleNums(), 0);
    // By now the vans' trips have been measured, which changes the rate but not the factor.
    EXPECT_DOUBLE_EQ(Fleet().GetEfficiencyPerMinute(), Fleet().GetEfficiency() * 60);
}

TEST_F(VanFleet, AnUpgradeCostsItsPriceOrNothing)
{
    DataManager& data = DataManager::Instance();
    Open({});
    Tick();
    const double price = Fleet().GetUpgradeCountPrice();
    data.gold.Set(price - 1);
    Fleet().UpgradeCountLevel();
    EXPECT_EQ(Fleet().GetCount(), 1);

    // Exactly enough for one upgrade of each kind, so next to nothing may be left.
    data.gold.Set(price + Fleet().GetUpgradeCargoPrice());
    Fleet().UpgradeCountLevel();
    EXPECT_EQ(Fleet().Vans().size(), 2u);
    Fleet().UpgradeCargoLevel();
    // A van already on the road keeps the cargo it had before the upgrade.
    EXPECT_LT(VanAt(1).cargo, Fleet().GetCargo());
    EXPECT_TRUE(data.gold.Get() < 0.001);

    data.gold.Set(1e200);
    // Stops at the last level that can be bought. Another attempt with twice the price in hand
    // must change neither the level nor the gold.
    while (!ConfigManager::GetVanCountLevelIsMax(data.vanCountLevel.Get() + 1))
        Fleet().UpgradeCountLevel();
    const int lastLevel = data.vanCountLevel.Get();
    data.gold.Set(2 * Fleet().GetUpgradeCountPrice());
    Fleet().UpgradeCountLevel();
    EXPECT_EQ(data.vanCountLevel.Get(), lastLevel);
    EXPECT_EQ(data.gold.Get(), BigDouble(2 * Fleet().GetUpgradeCountPrice()));
}

TEST_F(VanFleet, ADoorThatWasOpenAtARestartClosesAgain)
{
    for (int load = 0; load < 2; ++load) {
        Open({.places = 2, .countLevel = 2});
        // The first pass ends with the door open, so the second load starts in that state.
        ASSERT_TRUE(DriveUntil([&] { return doors[0]; }));
    }
    EXPECT_TRUE(DriveUntil([&] { return !doors[0]; }, 5));
}

TEST_F(VanFleet, AVanThatJumpsItsSlowDownStillDocks)
{
    Open({.places = 2, .countLevel = 2});
    ASSERT_TRUE(DriveUntil([] { return Fleet().Vans().size() == 2; }));
    Van& van = static_cast<Van&>(VanAt(1));
    // Even at 100 frames a second this is 50 units a frame, enough to leap over the stretch where
    // the van should brake.
    van.speed = 5000;
    EXPECT_TRUE(DriveUntil([&] { return van.state == Unloading; }, 5));
}

TEST_F(VanFleet, AResumedTutorialFindsItsVans)
{
    Open({});
    Fleet().InitTutorialStep6();
    Tick();
    EXPECT_EQ(VanAt(0).state, Unloading);
    EXPECT_EQ(VanAt(1).state, WaitUnloading);

    Open({.places = 2});
    Fleet().InitTutorialStep7();
    // The places are taken straight after the call, before any tick.
    EXPECT_TRUE(ConveyorManager::Instance().IsPlaceOccupied(1));
    EXPECT_TRUE(ConveyorManager::Instance().IsPlaceOccupied(2));
}

TEST_F(VanFleet, PathTimeMeasuresFromTheFirstPoint)
{
    const VanPoint points[] = {{.position = {0, 0, 0}, .speed = 1},
                               {.position = {10, 0, 0}, .speed = 1},
                               {.position = {10, 0, 10}, .speed = 1}};
    // Both later points are measured from the first: 10 and 14.14, together 24.14, which at speed
    // 1 gives 2.414. Measured from neighbour to neighbour, both legs would be 10.
    EXPECT_NEAR(VanManager::GetPathTime(points), 2.414f, 0.001f);
}

using UVAnimationTest = EngineTest;

TEST_F(UVAnimationTest, ScrollsWithinOnePeriod)
{
    GameObject& belt = Instantiate(Node().With<MeshRenderer>().With<UVAnimation>(Vec2(0.5f, -0.25f)));
    const GameObject& bare = Instantiate(Node().With<UVAnimation>());
    RunSeconds(5);
    // Five seconds scroll by 2.5 and -1.25. Whole periods are dropped and the sign is kept, which
    // leaves 0.5 and -0.25.
    EXPECT_NEAR(belt.Get<MeshRenderer>().material.textureOffset.x, 0.5f, 0.02f);
    EXPECT_NEAR(belt.Get<MeshRenderer>().material.textureOffset.y, -0.25f, 0.02f);
    // Without a MeshRenderer there is nothing to scroll, and the component switches itself off.
    EXPECT_FALSE(bare.Get<UVAnimation>().IsEnabled());
}

} // namespace
} // namespace qb
