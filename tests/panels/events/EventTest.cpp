/*
 * Follows event rounds through their life: registration, opening, end, collecting the milestones,
 * and the pause before the next round. The fixture moves the clock with Away, changes scenes by
 * tapping, and calls Settle after each jump, because the view is rebuilt and offline earnings may
 * cover it. EndARound prepares a finished round with three unpaid milestones, which the collecting
 * tests then leave in different ways before ExpectCollectedOnce checks the payment.
 */
#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/ports/Panels.h"
#include "economy/events/EventSceneManager.h"
#include "local/server/BuiltInServer.h"
#include "services/SDKManager.h"
#include "support/GameTest.h"
#include "ui/AudioManager.h"

namespace qb {
namespace {

struct EventRounds : GameTest {
    static DataManager& Data() { return DataManager::Instance(); }
    static const MiscConfig& Misc() { return ConfigManager::GetMiscConfig(); }
    static EventSceneStatus Status() { return EventSceneManager::Instance().eventSceneStatus.Get(); }

    // Until the view stands again, with the offline earnings taken.
    void Settle()
    {
        Play("ready\nwait 1");
        // A limit of 0 only asks whether the panel is there now. It does not come every time, so
        // its absence is no failure.
        if (Tries("until OfflinePanel 0"))
            Play("back\ngone OfflinePanel\nwait 1");
    }

    void Away(double seconds)
    {
        player.Away(seconds);
        Settle();
    }

    void Enter()
    {
        Play("tap EventSceneTip/Event/Btn\nwait 1\ntap EventBtn");
        Settle();
        Play("expect current_scene == 1");
    }

    // In the main scene, with the first three milestones to collect: 10 gems, a box and 25 gems.
    void EndARound()
    {
        Launch("tests/saves/event.json");
        // Enough gold for the first three milestones.
        Data().AddGold(2e8);
        // Moves the end of the round to a moment that is already past, so the running game ends it
        // by itself and brings up the warning.
        Data().mainUserData->event_sceneTime->endTimeStamp = startUnixSeconds;
        Play("until WarningPanel\nwait 1\nback\nwait 1\ntap YesButton\nwait 1\nready\nuntil "
             "EventSceneRewardPanel\nwait 1");
    }

    void ExpectCollectedOnce()
    {
        // 155 gems are the 10 and 25 of the milestones on top of 120. Paying twice would give 190
        // gems and two boxes.
        Play("expect gem == 155\nexpect normalBoxCount == 1");
        // Both parts of the event must be gone from the record, or the round could be collected
        // again.
        EXPECT_FALSE(Data().mainUserData->event_sceneData || Data().mainUserData->event_userdata);
    }
};

TEST_F(EventRounds, FollowEachOtherWithAlternatingThemes)
{
    Launch("tests/saves/early.json");
    Play("wait 3\nexpect event_roundId == 0");
    // Reaching this line is what lets the first round begin; before it the round id stays 0.
    Data().userData->history_max_generator_id = Misc().eventUserMaxGenLimit;
    Play("wait 3\ntap EventSceneTip/Event/Btn\nwait 1");
    // The round is only registered so far, so its panel opens but offers no way in.
    EXPECT_FALSE(Tries("tap EventBtn"));
    Play("back\nexpect event_resourceId == 1");

    Away(Misc().eventRegistDuration);
    EXPECT_EQ(Status(), EventSceneStatus::Open);
    Away(Misc().eventDuration);
    Play("wait 3");
    EXPECT_EQ(Status(), EventSceneStatus::UnRegist) << "with nothing won, it is dropped unasked";
    // Stops a minute before the pause ends, so that the step from round 1 to round 2 is seen to
    // happen at its time and not earlier.
    Away(Misc().eventCD - 60);
    Play("expect event_roundId == 1\nwait 60\nexpect event_roundId == 2\nexpect event_resourceId == 2");
    Away(Misc().eventRegistDuration);
    Enter();
    EXPECT_EQ(SceneManager::Instance().resourceId, "/Event2");
}

TEST_F(EventRounds, KeepTheirGoldApartFromTheMainCentres)
{
    Launch("tests/saves/event.json");
    // The save starts in the event's centre, so this gold belongs to the event and must not turn
    // up in the main one.
    Data().AddGold(1e30);
    Play("wait 20\ntap EventSceneTip/Main/Btn");
    Settle();
    Play("wait 20\nexpect current_scene == 0\nexpect gold < 1e9\nexpect event_userdata.gold > 1e29");
    // The copy on the server must keep the two apart as well: its top-level gold is the main
    // centre's, far below the 1e30 of the event.
    const Json onServer = Global<local::BuiltInServer>().Server().Store().DownloadRecord(SDKManager::SDK_Ywid());
    EXPECT_LT(BigDouble::Parse(onServer["gold"].AsString()), BigDouble(1e9));
    // The milestones reached can still be counted from the main scene.
    EXPECT_EQ(Data().GetEventSceneRewardCount(), 7);
    Enter();
    EXPECT_GT(Data().gold.Get(), BigDouble(1e29));
}

TEST_F(EventRounds, TheNextRoundBeginsWithNoMilestoneReached)
{
    EndARound();
    // Shortens the pause between rounds to five seconds, so that round 2 starts within this test.
    const_cast<MiscConfig&>(Misc()).eventCD = 5;
    Play("tap EventBtn\ngone EventSceneRewardPanel 5\nwait 5\nexpect event_roundId == 2\ntap "
         "EventSceneTip/Event/Btn\nuntil EventSceneRewardPanel\nwait 1");
    for (int id = 1; id <= 3; ++id)
        EXPECT_FALSE(EventSceneManager::Instance().GetEventSceneRewardDataById(id)->IsFinished()) << id;
    Play("until \"0/10.0K\" 0");
}

// The HUD hears of an end that the record no longer holds: one it was shown before the record was swapped, say.
TEST_F(EventRounds, AStaleEndDropsNoRoundThatIsRunning)
{
    Launch("tests/saves/event.json");
    Play("tap EventSceneTip/Main/Btn");
    Settle();
    // Sets only the status that the HUD listens to; the record still holds a running round. The
    // game must check the record, keep the round and correct the status to Open.
    EventSceneManager::Instance().eventSceneStatus.Set(EventSceneStatus::End);
    Play("wait 3");
    EXPECT_TRUE(Data().mainUserData->event_sceneData && Data().mainUserData->event_userdata);
    EXPECT_EQ(Status(), EventSceneStatus::Open);
    EXPECT_FALSE(Panels::AnyOpen());
}

// The new centre's music fades in as soon as the switch begins, not the old one's again.
TEST_F(EventRounds, TheMusicOfTheCentreThatIsEnteredFadesIn)
{
    Launch("tests/saves/event.json");
    const AudioManager& audio = AudioManager::Instance();
    EXPECT_EQ(audio.PlayingMusic(), "bgm_event1");
    Play("tap EventSceneTip/Main/Btn");
    // Checked right after the tap and before Settle, while the change of scene is still going on.
    EXPECT_EQ(audio.PlayingMusic(), "bgm");
    Settle();
    Play("tap EventSceneTip/Event/Btn\nwait 1\ntap EventBtn");
    EXPECT_EQ(audio.PlayingMusic(), "bgm_event1");
    Settle();
    EXPECT_EQ(audio.PlayingMusic(), "bgm_event1");
}

struct Collecting : EventRounds, testing::WithParamInterface<std::string_view> {};

// Runs once for each name in the list below. Every branch leaves the panel at another point, and
// all must end with the same single payment.
TEST_P(Collecting, PaysEachPrizeOnceHoweverItEnds)
{
    EndARound();
    // Stops 0.4 seconds into the collecting, before the panel has gone by itself.
    Play("tap EventBtn\nwait 0.4");
    if (GetParam() == "Watched") {
        Play("gone EventSceneRewardPanel");
    } else if (GetParam() == "Closed") {
        Play("back");
    } else if (GetParam() == "Paused") {
        Play("away 5\ngone EventSceneRewardPanel");
    } else if (GetParam() == "Quit") {
        // Nothing is tapped after this restart, so closing or starting has to finish the payment
        // alone.
        CloseGame();
        Launch();
    } else {
        // "Killed" matches no branch above and lands here. The record is stored in mid-collection
        // and the engine dropped, so the panel comes back and the player collects again.
        Data().SaveDataCache();
        RestartEngine();
        Launch();
        Play("until EventSceneRewardPanel\nwait 1\ntap EventBtn\ngone EventSceneRewardPanel");
    }
    ExpectCollectedOnce();
}

// The lambda uses the parameter as the test's suffix, so a failure names the way of leaving
// instead of an index.
INSTANTIATE_TEST_SUITE_P(EventRounds, Collecting, testing::Values("Watched", "Closed", "Paused", "Quit", "Killed"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(EventRounds, ARequestLeftInTheQueueOpensNothingOnceTheRoundIsGone)
{
    EndARound();
    // Queues a second request behind the open panel. Its turn comes when the round's data is
    // already gone.
    Panels::Push(PanelType::EventSceneRewardPanel);
    Play("tap EventBtn\nwait 5");
    EXPECT_FALSE(Panels::AnyOpen());
    // The tap gets through only if nothing invisible is left blocking the HUD.
    Play("tap Buttons/Data");
}

} // namespace
} // namespace qb
