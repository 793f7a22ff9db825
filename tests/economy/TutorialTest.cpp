/*
 * Plays the guided opening of the game through simulated input and checks what it permits, what it
 * saves and what it reports. Tests launch the game, fresh or from a prepared save, let a follower
 * obey the guide up to a chosen step and sub-step, and interfere there by tapping elsewhere,
 * holding a button, setting gold or closing the game. Progress is read back from the game's
 * singletons, from script checks and from the analytics log.
 */
#include "app/AppCenter.h"
#include "core/config/ConfigManager.h"
#include "core/config/ProgressConfigs.h"
#include "core/data/DataManager.h"
#include "economy/BonusCoinsManager.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/VanManager.h"
#include "logistics/scene/Map.h"
#include "play/TutorialFollower.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace qb {
namespace {

using Place = std::pair<int, int>;

struct TutorialTest : GameTest {
    static TutorialManager& Tutorial() { return TutorialManager::Instance(); }
    static DataManager& Data() { return DataManager::Instance(); }
    // Pairs compare by step first and sub-step second, so {5, 1} counts as later than {4, 3}.
    static Place Present() { return {Tutorial().step.Get(), Tutorial().subStep.Get()}; }

    void FollowTo(Place place)
    {
        // A place that is already passed satisfies this at once. A failed assertion leaves just
        // this helper, so a caller that loops has to look at HasFatalFailure itself.
        ASSERT_TRUE(follower.FollowUntil([&] { return Present() >= place; }, 300))
            << "stuck at " << testing::PrintToString(Present());
    }

    void Finish() { ASSERT_TRUE(follower.Finish(300)) << "stuck at " << testing::PrintToString(Present()); }

    void LaunchWith(std::string_view members)
    {
        const auto file = folder.Path() / "sample.json";
        Files::Replace(file, members);
        Launch(file.string());
    }

    int TimesReported(std::string_view words)
    {
        RunFrames(2);
        const std::string events = Files::Read(folder.Path() / "analytics.jsonl");
        int count = 0;
        for (auto at = events.find(words); at != events.npos; at = events.find(words, at + 1))
            ++count;
        return count;
    }

    void SetGold(double gold)
    {
        Data().gold.Set(gold);
        Play("wait 0.5");
    }

    play::TutorialFollower follower{player, 0.1};
};

TEST_F(TutorialTest, OnlyWhatIsAskedForReactsAndAHeldButtonBuysNoMoreThanThat)
{
    Launch();
    VanManager& fleet = VanManager::Instance();
    FollowTo({2, 2});
    Play("wait 30");
    EXPECT_EQ(fleet.Vans().size(), 1u) << "no van may overtake the first while the guide talks";

    FollowTo({4, 3});
    Play("wait 2\nback\ntap GemBtn\ntap Generator2\nuntil \"Follow the guide for now.\" 1");
    EXPECT_THAT(Play("screen")["panels"].Dump(), "[]");

    const TutorialConfig config = ConfigManager::GetTutorialConfig();
    FollowTo({5, 2});
    // The hold goes on after the purchase that was asked for. The guide must have moved on by
    // exactly one sub-step, and the level must equal the configured one, with nothing bought
    // beyond it.
    Play("wait 1\nback\nhold ArrowHand 5");
    EXPECT_EQ(Present(), Place(5, 3));
    Play(fmt::format("expect generators.0.countLevel == {}", config.tutorialUpgradeGenLevel));

    FollowTo({6, 5});
    Play("wait 1\nhold ArrowHand 5\nexpect conveyor_in_stock == 2");
    EXPECT_EQ(Present(), Place(6, 6));

    FollowTo({7, 4});
    Play("wait 1\nhold ArrowHand 5");
    EXPECT_EQ(Present(), Place(7, 5));
    EXPECT_EQ(Data().conveyorLevel.Get(), config.tutorialUpgradeSorter);

    // Vans that are held at the gate here must not stay there.
    fleet.SetUnloadingStockCount(0);
    Play("wait 120");
    fleet.SetUnloadingStockCount(2);
    FollowTo({8, 1});
    EXPECT_TRUE(RunUntil([] { return ConveyorManager::Instance().IsPlaceOccupied(1); }));

    double claimed = 0;
    // Subscribed before the rest is played, and summed up, so that a bonus paid out twice would
    // show as well as one left out.
    BonusCoinsManager::Instance().OnClaim.Subscribe(scope, [&](double gold) { claimed += gold; });
    Finish();
    EXPECT_EQ(claimed, config.fistFreeCoinAmount);
}

// Each case closes the game at every sub-step between two checkpoints in turn, and then plays to the end.
struct Stretch {
    // After a relaunch just the step is compared; the sub-step serves the printed text and the
    // test's name.
    Place resumesAt;
    std::vector<Place> closings;
};

void PrintTo(const Stretch& stretch, std::ostream* out)
{
    *out << "closed at " << testing::PrintToString(stretch.closings) << ", resumes at "
         << testing::PrintToString(stretch.resumesAt);
}

// Named by where the game is closed and where it resumes, for example ClosedAt6_7To7_5ResumesAt7_1.
std::string StretchName(const testing::TestParamInfo<Stretch>& info)
{
    // Needs at least one closing. A single place gives a short name: {6, 8} resuming at {7, 1}
    // becomes ClosedAt6_8ResumesAt7_1. GoogleTest wants letters, digits and underscores here,
    // hence no dots.
    const Place first = info.param.closings.front();
    const Place last = info.param.closings.back();
    const Place resumesAt = info.param.resumesAt;
    const std::string closed = first == last
                                   ? fmt::format("{}_{}", first.first, first.second)
                                   : fmt::format("{}_{}To{}_{}", first.first, first.second, last.first, last.second);
    return fmt::format("ClosedAt{}ResumesAt{}_{}", closed, resumesAt.first, resumesAt.second);
}

struct TutorialResumeTest : TutorialTest, testing::WithParamInterface<Stretch> {};

TEST_P(TutorialResumeTest, GoesOnFromTheLastCheckpointAndReportsNothingTwice)
{
    Launch();
    for (const Place& place : GetParam().closings) {
        FollowTo(place);
        CloseGame();
        Launch();
        ASSERT_EQ(Present().first, GetParam().resumesAt.first) << testing::PrintToString(place);
    }
    Finish();
    CloseGame();
    Launch();
    EXPECT_FALSE(Tutorial().IsActive);
    // Doubled braces stand for single ones in fmt, so for step 7 this looks for
    // {"step":7,"sub_step":1}. It must occur once, however often the step was resumed.
    EXPECT_EQ(TimesReported(fmt::format(R"({{"step":{},"sub_step":1}})", GetParam().resumesAt.first)), 1);
}

// Closing anywhere in steps 1 to 5 falls back to 1, while 6.7 and 6.8 already resume at 7, and 9
// and 10 go back to 8.
INSTANTIATE_TEST_SUITE_P(
    , TutorialResumeTest,
    testing::Values(Stretch{{1, 1}, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {4, 1}}},
                    Stretch{{1, 1}, {{4, 2}, {4, 3}, {5, 1}, {5, 2}, {5, 3}}},
                    Stretch{{6, 1}, {{6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}}},
                    Stretch{{7, 1}, {{6, 7}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}}}, Stretch{{7, 1}, {{6, 8}}},
                    Stretch{{8, 1}, {{8, 1}, {8, 2}, {8, 3}, {9, 1}, {9, 2}, {9, 3}, {10, 1}}}),
    StretchName);

TEST_F(TutorialTest, ADamagedLogAndAStepThatIsNoCheckpointDoNotStrandThePlayer)
{
    // Set before the launch so that the game starts with it: JSON that breaks off after its first
    // key. The save also names step 9, which has to resume at 8.
    Preferences::SetString("tutorialLog1.0", "{\"1_1\":");
    LaunchWith(R"({"tutorial_step": 9, "conveyor_in_stock": 2})");
    EXPECT_EQ(Present(), Place(8, 1));
    Finish();
    EXPECT_FALSE(Data().LockSaveData);
}

TEST_F(TutorialTest, CanBeFinishedAfterRandomInput)
{
    Launch();
    while (Tutorial().IsActive && Present() < Place(10, 1)) {
        Play("monkey 6");
        // The next sub-step need not exist: from {4, 3} the target {4, 4} is met by {5, 1}. Random
        // input may have ended the guide, hence the second look at IsActive.
        if (Tutorial().IsActive)
            FollowTo({Present().first, Present().second + 1});
        if (HasFatalFailure())
            return;
    }
    Finish();
}

TEST_F(TutorialTest, TheOptionalGuidesLeadToTheSecondCentre)
{
    Launch("tests/saves/early.json");
    const TutorialConfig config = ConfigManager::GetTutorialConfig();
    const auto followUntilDone = [&](int optional) {
        ASSERT_TRUE(follower.FollowUntil([&] { return Data().optionalTutorialStep.Get() == optional; }, 30));
    };

    SetGold(config.tutorialRequestAmount1);
    EXPECT_TRUE(Map::Instance()->ItemUnderArrow());
    // The arrow depends on the gold at hand: it goes when the gold is gone, and the guide can
    // still be followed once the gold is back.
    SetGold(0);
    EXPECT_FALSE(Map::Instance()->ItemUnderArrow());
    SetGold(config.tutorialRequestAmount1);
    followUntilDone(TutorialManager::SecondOutlet);
    Play("expect conveyor_out_stock == 2\nback\nwait 1");

    SetGold(config.tutorialRequestAmount2);
    followUntilDone(TutorialManager::SecondLine);
    Play("expect history_max_generator_id == 2\nwait 1\nback\nwait 1");

    SetGold(config.tutorialRequestAmount3);
    EXPECT_TRUE(Tries("until ArrowHand 0"));
    SetGold(0);
    EXPECT_FALSE(Tries("until ArrowHand 0"));
    SetGold(config.tutorialRequestAmount3);
    ASSERT_TRUE(follower.FollowUntil([] { return !Tutorial().IsOptional; }, 60));
    Play("expect prestige_index == 2\nexpect optional_tutorial == false\nuntil Buttons/Prestige 2\ngone ArrowHand 0");
}

TEST_F(TutorialTest, TheOutletGuideIsSkippedByAPlayerWhoHasMoreOutlets)
{
    // Three is more than the two that the first optional guide ends with, so its step has to count
    // as done without being followed.
    LaunchWith(R"({"new_user": false, "gold": "1000", "conveyor_out_stock": 3})");
    Play("wait 1\nexpect optional_tutorial_step == 1");
}

TEST_F(TutorialTest, OnlyTheFirstVisitOfAnEventFliesIn)
{
    LaunchWith(R"({"new_user": false, "event_roundId": 1, "event_resourceId": 1,
                   "event_sceneData": {"roundId": 1, "resourceId": 1},
                   "event_sceneTime": {"startTimeStamp": 600, "endTimeStamp": 4102444800}})");
    for (const bool first : {true, false}) {
        AppCenter::Instance()->SelectScene(SceneType::EventScene);
        Play("ready");
        // On the first visit the button stays away for a wait of 2 and comes within the next 10;
        // on the second it is there within 2.
        EXPECT_EQ(Tries("until Buttons/Data 2"), !first);
        Play("until Buttons/Data 10");
        EXPECT_FALSE(Tutorial().IsActive || Tutorial().IsEventActive);
        AppCenter::Instance()->SelectScene(SceneType::MainScene);
        Play("ready");
    }
    EXPECT_EQ(TimesReported("\"EventSceneShow\""), 1);
}

} // namespace
} // namespace qb
