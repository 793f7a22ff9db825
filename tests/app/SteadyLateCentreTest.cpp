#include "core/data/DataManager.h"
#include "core/data/SimpleDataManager.h"
#include "economy/CardManager.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scene.h"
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

// Each line claims as many gold tips as its payouts can have on screen at once, so that however many lines are in view
// and however their payouts fall, the map shows them without building one.
TEST_F(LateCentre, ShowsItsGoldTipsWithoutBuildingOne)
{
    Launch("tests/saves/late.json");
    Play("pinch 0.6");
    const auto countTips = [] {
        int made = 0;
        Scene::Get().Root().Visit([&made](const GameObject& object) { made += object.name == "FlyGold"; });
        return made;
    };
    const int made = countTips();
    const GameObject& canvas = *Map::Instance()->uiRoot;
    int mostShown = 0;
    for (int frame = 0; frame < 120 * 10; ++frame) {
        Play("wait 0.1");
        const auto shown =
            std::ranges::count_if(canvas.Children(), [](const GameObject* child) { return child->name == "FlyGold"; });
        mostShown = std::max(mostShown, static_cast<int>(shown));
    }
    EXPECT_EQ(countTips(), made);
    EXPECT_GE(mostShown, 3) << "the tips were in view";
}

// A line's model gives way to another as its card rises, and the one that goes leaves its claims to the next: however
// often a model is built anew, the centre holds no more packages at rest.
TEST_F(LateCentre, AModelBuiltAnewLeavesItsPackagesToTheNext)
{
    Launch("tests/saves/late.json");
    Card& card = *CardManager::Instance().GetCard(1);
    const std::string model = card.Prefab.Get();
    const auto rebuild = [&] {
        card.Prefab.Set("Generator1_1");
        card.Prefab.Set(model);
        Play("wait 20");
    };
    ASSERT_NE(model, "Generator1_1");
    // Until the belts have filled, the lines add places on them.
    Play("wait 60");
    rebuild();
    const int objects = Scene::Get().CountObjects();
    for (int time = 0; time < 10; ++time)
        rebuild();
    // Those that the crew held when its model went are made again, and the belts may still add a place or two: far
    // fewer than the new claims of ten models, which are about forty each.
    EXPECT_LE(Scene::Get().CountObjects(), objects + 40);
}

} // namespace
} // namespace qb
