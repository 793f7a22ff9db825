/*
 * Follows the trains that collect sorted packages and the lift van that takes them away. The tests
 * on a launched save set the sorted piles or wait for fixed stretches of a trip, then check where
 * the vehicles are and what they carry. One test needs no game: it builds the dispatch area for
 * each number of lines and compares the lengths of its routes with the length of a full train.
 */
#include "engine/reactive/Timer.h"
#include "logistics/art/presort/Dispatch.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/scene/Map.h"
#include "logistics/views/raisers/Raiser.h"
#include "logistics/views/raisers/RaiserManager.h"
#include "logistics/views/raisers/RaiserPath.h"
#include "logistics/views/raisers/VanRaiser.h"
#include "support/Allocations.h"
#include "support/GameTest.h"

namespace qb {
namespace {

class RaisersTest : public GameTest {
protected:
    static RaiserManager& Manager() { return *Map::Instance()->sceneView->raiserManager; }
    static Generator& Line(int id) { return *GeneratorManager::Instance().GetGenerator(id); }

    Scope scope;
};

TEST_F(RaisersTest, ATrainCollectsThePilesThatHavePackagesAndComesHomeEmpty)
{
    Launch("tests/saves/late.json");
    for (Generator& line : GeneratorManager::Instance().Generators())
        line.ToturialLock.Set(true);
    // The locked crews add nothing more, and the waits let trains already out finish. The piles
    // are then emptied, so that the only work left is what the test puts down.
    Play("wait 120");
    for (Generator& line : GeneratorManager::Instance().Generators())
        line.SortedCount.Set(0);
    Play("wait 60");
    Raiser& raiser = *Manager().Raisers()[0];
    ASSERT_TRUE(raiser.IsStop());
    const Vec3 home = raiser.GetObject().Position();

    Line(1).SortedCount.Set(5);
    Line(13).SortedCount.Set(5);
    int mostPiles = 0;
    // The callback is mutable because it keeps the last position between calls. The exchange hands
    // back the old position while storing the new one, so the check limits the step of one frame
    // and catches a jump.
    Timer::EveryFrame(scope, [&, last = home]() mutable {
        mostPiles = std::max(mostPiles, raiser.hand->ChildCount());
        const Vec3 now = raiser.GetObject().Position();
        EXPECT_LT(distance(now, std::exchange(last, now)), 0.5f);
        EXPECT_TRUE(Manager().Raisers()[1]->IsStop());
    });
    Play("wait 75");
    EXPECT_EQ(mostPiles, 2);
    EXPECT_EQ(Line(1).SortedCount.Get() + Line(13).SortedCount.Get(), 0);
    EXPECT_TRUE(raiser.IsStop());
    EXPECT_EQ(raiser.hand->ChildCount(), 0);
    EXPECT_LT(distance(raiser.GetObject().Position(), home), 1);
}

TEST_F(RaisersTest, EveryHallHasRoomForAFullTrainBehindItsLastPile)
{
    for (int lines = floorPlan::rowCount; lines <= floorPlan::maxLines; ++lines) {
        const Node dispatch = art::Dispatch(lines);
        const Node train = dispatch->Get<RaiserManager>().raiserPrefab.Build();
        const auto& raiser = train->Get<Raiser>();
        int stops = 0;
        for (int route = 0; route < floorPlan::rowCount; ++route) {
            const std::vector<Path> sections = dispatch->Get<RaiserPath>().GetRaiserPath(route);
            // Each route has one section more than it has piles: the last leads away from the last
            // pile. With 5 piles the train behind its head is 4 package lengths long, and that
            // section must be longer than the whole.
            const int piles = static_cast<int>(sections.size()) - 1;
            stops += piles;
            EXPECT_GT(sections.back().Length(), raiser.headLength + raiser.packageLength * (piles - 1)) << lines;
        }
        // The stops of all routes must add up to the number of lines, so none is left out of the
        // total.
        EXPECT_EQ(stops, lines);
    }
}

TEST_F(RaisersTest, TheLiftVanIsLoadedLeavesAndComesBack)
{
    Launch("tests/saves/early.json");
    GameObject& van = Manager().GetObject().GetComponentInChildren<VanRaiser>()->GetObject();
    Play("wait 25");
    const Vec3 bay = van.Position();
    EXPECT_FALSE(van.At("Package/Cube").IsActiveSelf());
    // At 75 seconds in all the van must be loaded and over 20 units away; at 110 it must be back
    // in its bay.
    Play("wait 50");
    EXPECT_TRUE(van.At("Package/Cube").IsActiveSelf());
    EXPECT_GT(distance(van.Position(), bay), 20);
    Play("wait 35");
    EXPECT_LT(distance(van.Position(), bay), 0.1f);
}

TEST_F(RaisersTest, TheLiftVanSetsOffOnAWholeTripWithoutATripToTheHeap)
{
    if (!test::CountAllocations())
        GTEST_SKIP() << "the sanitizers count no allocations";
    Launch("tests/saves/early.json");
    VanRaiser& van = *Manager().GetObject().GetComponentInChildren<VanRaiser>();
    Play("wait 1");
    for (int trip = 0; trip < 3; ++trip) {
        // The count is taken right before the call and read right after, so what the frames in
        // between allocate is left out.
        const std::int64_t before = *test::CountAllocations();
        van.Run();
        EXPECT_EQ(*test::CountAllocations() - before, 0) << trip;
        Play("wait 1");
    }
    EXPECT_FALSE(van.IsStop());
}

} // namespace
} // namespace qb
