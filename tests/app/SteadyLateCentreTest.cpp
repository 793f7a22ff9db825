#include "core/data/DataManager.h"
#include "core/data/SimpleDataManager.h"
#include "engine/scene/ObjectPool.h"
#include "engine/storage/Preferences.h"
#include "logistics/scene/Map.h"
#include "logistics/views/presort/PresortingMachine.h"
#include "support/Allocations.h"
#include "support/GameTest.h"

namespace qb {
namespace {

// The last centre, with everything built, once its belts have filled.
struct SteadyLateCentre : GameTest {
    void SetUp() override
    {
        if (!test::CountAllocations())
            GTEST_SKIP() << "the sanitizers count no allocations";
        Launch("tests/saves/late.json");
        Play("wait 30");
    }

    // What the action allocated on this thread.
    template <class Action>
    static std::int64_t AllocationsOf(Action action)
    {
        const std::int64_t before = *test::CountAllocations();
        action();
        return *test::CountAllocations() - before;
    }
};

TEST_F(SteadyLateCentre, TheSaveOfEverySecondAllocatesNothingOnceItsRoomHasGrown)
{
    DataManager& data = DataManager::Instance();
    const auto save = [&data] { data.SaveDataCache(); };
    for (int warm = 0; warm < 3; ++warm) {
        save();
        Preferences::Save();
    }
    ASSERT_GT(AllocationsOf([&data] { (void)data.userData->ToJson(); }), 0) << "allocations are counted";
    for (int second = 0; second < 5; ++second) {
        EXPECT_EQ(AllocationsOf(save), 0) << "save " << second;
        // The writer hands back what it has taken up before the next save, as it does within a second in play.
        ASSERT_TRUE(Preferences::Save());
    }
}

TEST_F(SteadyLateCentre, AnUploadOfTheGoldLeavesWithoutATripToTheHeapOnceItsRoomHasGrown)
{
    const std::string gold = R"({"gold":"1.234e56"})";
    const auto send = [&gold] {
        SimpleDataManager::SetUserData(gold, false);
        SimpleDataManager::SaveToServer();
    };
    for (int batch = 0; batch < 8; ++batch) {
        const std::int64_t allocations = AllocationsOf(send);
        if (batch >= 4) {
            EXPECT_EQ(allocations, 0) << "batch " << batch;
        }
        // The reply comes in the next frames.
        Play("wait 0.5");
    }
}

// However the parcels fall, the crews' parcels, the presorter's packages and their art, and the vans' bars were all
// made before they were needed: play builds none of them.
using LateCentre = GameTest;

TEST_F(LateCentre, BuildsNoParcelPackageOrBarWhileItWorks)
{
    Launch("tests/saves/late.json");
    // Until the belts have filled, the lines add places on them, and each claims its packages as it comes.
    Play("wait 60");
    const GameObject& packages =
        *dynamic_cast<PresortingMachine&>(*Map::Instance()->FindItem("PresortingMachine")).PackagesContent;
    const std::int64_t built = ObjectPool::Built();
    const int made = packages.ChildCount();
    Play("wait 300");
    EXPECT_EQ(ObjectPool::Built(), built);
    EXPECT_EQ(packages.ChildCount(), made);
}

} // namespace
} // namespace qb
