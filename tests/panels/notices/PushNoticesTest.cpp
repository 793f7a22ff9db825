/*
 * Checks which notices the game leaves with the server when it is paused, and that they are
 * cleared on return. ScheduledByAPause is the core: it pauses the engine, reads the server's list
 * as delays by channel, and resumes. Tests shape the outcome beforehand through the event times,
 * the notice table and the switches. The last test covers when the player is asked for permission.
 */
#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/foundation/GameTime.h"
#include "core/foundation/SystemTime.h"
#include "core/ports/Panels.h"
#include "economy/OfflineManager.h"
#include "economy/events/EventSceneManager.h"
#include "engine/storage/Files.h"
#include "local/server/BuiltInServer.h"
#include "services/SDKManager.h"
#include "services/notices/NoticePushManager.h"
#include "support/FactoryTables.h"
#include "support/GameTest.h"

namespace qb {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::Pair;

struct PushNotices : GameTest {
    PushNotices()
    {
        Launch("tests/saves/early.json");
        Misc().noticeRemindStart = 1;
    }

    static MiscConfig& Misc() { return const_cast<MiscConfig&>(ConfigManager::GetMiscConfig()); }
    static NoticePushManager& Notices() { return NoticePushManager::Instance(); }
    static local::ServerStore& Store() { return Global<local::BuiltInServer>().Server().Store(); }

    // What the server holds: the seconds from now, by channel.
    static std::map<int, std::int64_t> Scheduled()
    {
        // Keyed by channel, so two notices on one channel would show as the later one in the list.
        std::map<int, std::int64_t> delays;
        for (const auto& notice : Store().Notices(SDKManager::SDK_Ywid()))
            delays[notice.channel] = notice.dueAt - GameTime::Now().UnixSeconds();
        return delays;
    }

    // Two seconds either way absorb the time between scheduling and reading.
    static auto About(std::int64_t seconds)
    {
        return testing::AllOf(testing::Ge(seconds - 2), testing::Le(seconds + 2));
    }

    std::map<int, std::int64_t> ScheduledByAPause()
    {
        engine->paused.Set(true);
        // The pause is acted on in the frames that follow, so the list is read only after two of
        // them.
        RunFrames(2);
        const auto scheduled = Scheduled();
        engine->paused.Set(false);
        // Gives the return time to clear the list, so that the next pause starts from an empty
        // one.
        Play("wait 2.1");
        return scheduled;
    }

    static void SetEvent(double startsIn, double endsIn)
    {
        const auto now = static_cast<double>(SystemTime::GetTime());
        // Both arguments are seconds from now, and a negative one is past: SetEvent(-10, 7200) is
        // a round that began ten seconds ago and ends in two hours.
        DataManager::Instance().ResetEventSceneTime({now - 9000, now + startsIn, now + endsIn});
        // The manager has to take up the new times before the next pause.
        EventSceneManager::Instance().Initialize();
    }
};

TEST_F(PushNotices, LeavingSchedulesThemAndComingBackClearsThem)
{
    // Seconds left until midnight UTC: at 23:00 the remainder is 82800, which leaves 3600.
    const std::int64_t toMidnight = 86400 - GameTime::Now().UnixSeconds() % 86400;
    const auto scheduled = ScheduledByAPause();
    EXPECT_THAT(scheduled, Contains(Pair(1, About(OfflineManager::GetRealMaxOfflineTime()))));
    EXPECT_THAT(scheduled, Contains(Pair(4, About(toMidnight))));
    EXPECT_THAT(Scheduled(), IsEmpty());

    // A long absence and a full restart must leave the list as empty as a short pause does.
    Play("away 600\nwait 0.1\nready\nwait 2.1");
    EXPECT_THAT(Scheduled(), IsEmpty());

    CloseGame();
    Launch();
    Play("wait 2.1");
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(PushNotices, AnEventIsAnnouncedAtItsStartAndAnHourBeforeItsEnd)
{
    SetEvent(500, 9000);
    EXPECT_THAT(ScheduledByAPause(), Contains(Pair(5, About(500))));
    // Only half an hour is left, so the moment an hour before the end is already past and nothing
    // is announced.
    SetEvent(-10, 1800);
    EXPECT_THAT(ScheduledByAPause(), Not(Contains(Key(6))));
    SetEvent(-10, 7200);
    // 7200 seconds to the end less one hour gives 3600.
    EXPECT_THAT(ScheduledByAPause(), Contains(Pair(6, About(3600))));
    // The switch of channel 5 silences channel 6 too, so the start and the end of an event go on
    // and off together.
    NoticePushManager::SetPlayerNoticeSwitch(5, false);
    EXPECT_THAT(ScheduledByAPause(), Not(Contains(Key(6))));
}

TEST_F(PushNotices, AMissingRowCostsNeitherTheOtherNoticesNorTheSave)
{
    SetEvent(-10, 7200);
    // Leaves a single row in the table. A running event and the offline limit would otherwise add
    // notices of their own.
    FactoryTables()
        .Replace("notice.json", R"({"4": {"id": 4, "type": "ad_box_refresh", "channel": 4,
                                          "title": "push_ad_box_refresh_title", "desc": "push_ad_box_refresh_desc"}})")
        .Load();
    // A value to recognise: finding 321 on the server shows that the pause also uploaded the
    // record.
    DataManager::Instance().gem.Set(321);
    EXPECT_THAT(ScheduledByAPause(), testing::ElementsAre(Key(4)));
    EXPECT_EQ(Store().DownloadRecord(SDKManager::SDK_Ywid())["gem"], Json(321));
}

TEST_F(PushNotices, EitherSwitchStopsAKind)
{
    Panels::Open(PanelType::SettingPushPanel);
    // The numbers here are those of the panel's rows, not of the channels: toggling Switch6 leaves
    // event_end on.
    Play("wait 0.5\ntap Switch1/Toggle\ntap Switch6/Toggle\nback\ngone SettingPushPanel 1");
    EXPECT_FALSE(NoticePushManager::GetPlayerNoticeSwitch(NoticePushChannel::coffee_end));
    EXPECT_TRUE(NoticePushManager::GetPlayerNoticeSwitch(NoticePushChannel::event_end));
    Misc().noticeAdRefreshOfflineSwitch = false;
    // Between them, the player's switches and the one in the config must keep both channels off
    // the list.
    EXPECT_THAT(ScheduledByAPause(), Not(Contains(Key(testing::AnyOf(1, 4)))));

    const std::string events = Files::Read(folder.Path() / "analytics.jsonl");
    EXPECT_THAT(events, HasSubstr(R"("switch_number":7)"));
    EXPECT_THAT(events, HasSubstr(R"("isEventOn":true,"isCoffeeOn":false)"));
}

TEST_F(PushNotices, ThePermissionIsAskedAtGoodMomentsUntilItIsGiven)
{
    using enum AskForRightStep;
    // Differs from the call further down only in the last argument: with true the moment is
    // refused, with false it is accepted.
    Notices().SetLastOfflineTime(500, 100, 600, true);
    Notices().SetLastBoostEffectTime(TimeSpan::FromMinutes(30));
    EXPECT_FALSE(Notices().TryShowAskPanel(offline_time));
    EXPECT_FALSE(Notices().TryShowAskPanel(booster_ad));

    // The ask from the settings starts no cool-down.
    NoticePushManager::ShowAskForRightPanel(setting_panel, false);
    Play("wait 0.5\ntap ConfirmButton\nuntil \"Notifications\" 1\nwait 0.5\ntap NoticeSheet/Deny\nwait 0.5");
    Notices().SetLastOfflineTime(500, 100, 600, false);
    EXPECT_TRUE(Notices().TryShowAskPanel(offline_time));
    // Another moment right after a successful ask is refused by the cool-down.
    EXPECT_FALSE(Notices().TryShowAskPanel(ad_box));

    Play("wait 0.5\ntap ConfirmButton\nuntil \"System settings\" 1\nwait 0.5\ntap NoticeSheet/Allow");
    // With the cool-down gone, the refusal below can only come from the permission having been
    // given.
    Misc().noticeRemindCD = 0;
    EXPECT_TRUE(NoticePushManager::HasRightOpen());
    EXPECT_FALSE(Notices().TryShowAskPanel(ad_box));
}

} // namespace
} // namespace qb
