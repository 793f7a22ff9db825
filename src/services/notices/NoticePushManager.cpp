/*
 * Schedules notices and decides when to ask for permission to post them. UpdateSendNotification
 * gathers the delays from the game's timers, and each notice ends up in
 * NotificationMessageByConfig, which reads its config row, tests two switches and hands the
 * localised text to the helper. The asking works apart from that: SetLastOfflineTime and
 * SetLastBoostEffectTime leave flags behind, which TryShowAskPanel later weighs with the cool-down
 * and the player's progress, so the setters have to run before the step they concern.
 */
#include "services/notices/NoticePushManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/config/ServiceConfigs.h"
#include "core/data/DataManager.h"
#include "core/foundation/GameTime.h"
#include "core/foundation/NumberText.h"
#include "core/foundation/StringUtils.h"
#include "core/ports/Panels.h"
#include "economy/BoxManager.h"
#include "economy/OfflineManager.h"
#include "economy/coffee/CoffeeMachineManager.h"
#include "economy/events/EventSceneManager.h"
#include "economy/offers/AdDoubleManager.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "logistics/model/GeneratorManager.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/SettingsEvents.h"
#include "services/sdk/VLPush.h"

#include <array>

namespace qb {
namespace {

// Equals the value of NoticePushChannel::event_end. EventEndLead finds its row by this number,
// while NotificationMessageByConfig finds rows by name, so both have to lead to the same row.
constexpr int eventEndRow = 6;

// A fault in the table costs that one notice.
void Try(NoticePushChannel type, const std::function<void()>& schedule)
{
    // Only what derives from std::exception is caught; anything else would leave through the
    // caller.
    try {
        schedule();
    } catch (const std::exception& error) {
        Log::Warning("The notice {} is left out: {}", NameOf(type), error.what());
    }
}

// How many seconds before an event's end the player is warned.
int EventEndLead()
{
    // Only the first comma-separated piece counts: "600,5" would give 600 seconds.
    const std::string data = ConfigManager::GetNoticeConfig(eventEndRow).data;
    return NumberText::ParseInteger<int>(StringUtils::StringSplit(data, ",").front());
}

bool IsAskRightCDOver()
{
    // Integer division drops the started minute: with a cool-down of 60, an ask 59 minutes 59
    // seconds ago counts as 59 and still blocks, while 60 passes.
    const std::int64_t minutes =
        (GameTime::TimeTicks() - DataManager::Instance().GetLastAskRightTick()) / TimeSpan::ticksPerMinute;
    const int coolDown = ConfigManager::GetMiscConfig().noticeRemindCD;
    Log::Info("Is Ask Right CD Over {} {}", minutes, coolDown);
    return minutes >= coolDown;
}

} // namespace

std::string_view NameOf(NoticePushChannel channel)
{
    constexpr std::array names{"offline_time", "booster_ad", "ad_box_cd", "ad_box_refresh",
                               "event_begin",  "event_end",  "coffee_end"};
    // Channels count from 1, so ad_box_cd, which is 3, reads names[2]. A value of 0 would wrap
    // round to a huge index and, like one past the end, yield an empty name.
    const auto index = static_cast<std::size_t>(channel) - 1;
    return index < names.size() ? names[index] : "";
}

std::string_view NameOf(AskForRightStep step)
{
    constexpr std::array names{"offline_time", "booster_ad", "ad_box", "setting_panel"};
    return names.at(static_cast<std::size_t>(step));
}

// --- Scheduling

void NoticePushManager::UpdateSendNotification()
{
    using enum NoticePushChannel;
    Log::Info("Update Send Notification");
    // These two go straight to NotificationMessageByConfig, so their delay isn't tested for being
    // positive; SendIfAhead drops a timer that has already run out.
    NotificationMessageByConfig(offline_time, OfflineManager::GetRealMaxOfflineTime());
    NotificationMessageByConfig(ad_box_refresh, SecondsToNextDay());
    SendIfAhead(ad_box_cd, BoxManager::Instance().AdBoxLeftTime.Get());
    SendIfAhead(booster_ad, AdDoubleManager::LeftSeconds());
    TrySendEventOpenClose();
    SendIfAhead(coffee_end, CoffeeMachineManager::Instance().GetCoffeeNotificationLeftTime());
}

std::int64_t NoticePushManager::SecondsToNextDay()
{
    // At 22:30:00 this gives 24 h - 22.5 h = 5400 seconds.
    return (TimeSpan::FromDays(1) - GameTime::Now().TimeOfDay()).WholeSeconds();
}

void NoticePushManager::SendIfAhead(NoticePushChannel type, std::int64_t timeS,
                                    const std::vector<std::string>& textData)
{
    if (timeS > 0)
        NotificationMessageByConfig(type, timeS, textData);
}

void NoticePushManager::TrySendEventOpenClose()
{
    using enum NoticePushChannel;
    const EventSceneManager& events = EventSceneManager::Instance();
    const EventSceneStatus status = events.eventSceneStatus.Get();
    const std::int64_t seconds = events.eventTimeSpan.Get().WholeSeconds();
    Log::Info("Cur EventScene status {}", static_cast<int>(status));

    if (status == EventSceneStatus::Regist) {
        NotificationMessageByConfig(event_begin, seconds);
    } else if (status == EventSceneStatus::Open) {
        // The outer Try is needed because EventEndLead reads the table before
        // NotificationMessageByConfig sets up its own. With 3600 seconds left and a lead of 600,
        // the notice is due in 3000 and its text gets "10" minutes; once no more than the lead
        // remains, none is sent.
        Try(event_end, [&] {
            const int lead = EventEndLead();
            SendIfAhead(event_end, seconds - lead, {std::to_string(lead / 60)});
        });
    }
}

void NoticePushManager::NotificationMessageByConfig(NoticePushChannel type, std::int64_t timeS,
                                                    const std::vector<std::string>& textData)
{
    Try(type, [&] {
        const NoticeConfigData row = ConfigManager::GetNoticeConfig(NameOf(type));
        // Both switches are read before the test, so the log shows which one held the notice back.
        const bool wanted = GetPlayerNoticeSwitch(type);
        const bool offered = GetPushSwitch(type);
        Log::Info("Notice Push {} {} {}", NameOf(type), wanted, offered);
        if (!wanted || !offered)
            return Log::Info("Update Send Notification  NotificationMessageByConfig return");

        Log::Info("Update Send Notification Push Confirm {}", NameOf(type));
        const std::string title = Localization::Get(row.title);
        const std::string content = Localization::FormatList(row.desc, textData);
        Log::Info("Send push title:{} content:{}", title, content);
        helper->NotificationMessage(row.channel, title, content, timeS);
    });
}

// --- Switches

int NoticePushManager::SwitchOf(NoticePushChannel channel)
{
    const int number = static_cast<int>(channel);
    // event_begin stays 5, event_end goes from 6 to 5 and coffee_end from 7 to 6.
    return channel == NoticePushChannel::event_end || channel == NoticePushChannel::coffee_end ? number - 1 : number;
}

bool NoticePushManager::GetPlayerNoticeSwitch(NoticePushChannel channel)
{
    return DataManager::Instance().GetNoticeSwitch(SwitchOf(channel));
}

// Takes a switch number as SwitchOf returns it, not a channel value: for coffee that is 6, not 7.
void NoticePushManager::SetPlayerNoticeSwitch(int switchId, bool value)
{
    DataManager::Instance().SetNoticeSwitch(switchId, value);
}

bool NoticePushManager::GetPushSwitch(NoticePushChannel channel)
{
    using enum NoticePushChannel;
    Log::Info("Get Push Switch {}", NameOf(channel));
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    switch (channel) {
    case offline_time:
        return misc.noticeOfflineSwitch;
    case booster_ad:
        return misc.noticeBoosterSwitch;
    case ad_box_cd:
        return misc.noticeAdCdSwitch;
    case ad_box_refresh:
        return misc.noticeAdRefreshOfflineSwitch;
    case event_begin:
    case event_end:
        return misc.noticeEventSwitch;
    case coffee_end:
        return misc.noticeCoffeeSwitch;
    }
    // Reached only by a value that is no enumerator; with no default above, compilers can warn
    // when a new channel lacks a case.
    return false;
}

// --- The permission

void NoticePushManager::SetLastOfflineTime(std::int64_t offlineTime, std::int64_t maxTime, std::int64_t maxManagerTime,
                                           bool hasManager)
{
    // Strictly longer: an absence of exactly the limit doesn't count. With a manager,
    // maxManagerTime replaces maxTime. The flag stands until the next call.
    isLastOfflineTimeMax = offlineTime > (hasManager ? maxManagerTime : maxTime);
}

void NoticePushManager::SetLastBoostEffectTime(TimeSpan boostEffectTime)
{
    const int threshold = ConfigManager::GetMiscConfig().noticeRemindBoosterTime;
    // Whole hours only: with a threshold of 4, a boost of 3 h 59 min counts as 3 and leaves the
    // flag false.
    const std::int64_t hours = boostEffectTime.Ticks() / TimeSpan::ticksPerHour;
    Log::Info("Set Last BoostEffectTime {} {}", threshold, hours);
    isLastBoostEffectTimeLong = hours >= threshold;
}

bool NoticePushManager::TryShowAskPanel(AskForRightStep step) const
{
    const bool allowed = CanShowOnStep(step);
    if (allowed)
        ShowAskForRightPanel(step, true);
    return allowed;
}

bool NoticePushManager::CanShowOnStep(AskForRightStep step) const
{
    if (HasRightOpen())
        return false;
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    const bool rested = IsAskRightCDOver();
    const bool farEnough = GeneratorManager::Instance().GetHistoryMaxGeneratorId() >= misc.noticeRemindStart;
    Log::Info("Check SHow On {} {} {} {} {}", misc.noticeRemindAndriodSwitch, rested, farEnough, isLastOfflineTimeMax,
              isLastBoostEffectTimeLong);
    // Each flag matters only to its own step; ad_box and setting_panel need just the switch, the
    // cool-down and the progress.
    return misc.noticeRemindAndriodSwitch && rested && farEnough &&
           (step != AskForRightStep::offline_time || isLastOfflineTimeMax) &&
           (step != AskForRightStep::booster_ad || isLastBoostEffectTimeLong);
}

void NoticePushManager::ShowAskForRightPanel(AskForRightStep step, bool countCD)
{
    // IsAskRightCDOver subtracts this tick from GameTime::TimeTicks, so both have to use the same
    // clock. Without `countCD` the earlier tick stays, and this panel doesn't delay the next ask.
    if (countCD)
        DataManager::Instance().SetLastAskRightTick(TimeSpan::FromTicks(GameTime::TimeTicks()));
    Panels::Open(PanelType::AskForRightPanel, AskForRightData{step});
    DataAnalysis::TraceEvent(analytics::noticeAskBoardShow{.ask_place = std::string(NameOf(step))});
}

bool NoticePushManager::HasRightOpen()
{
    const bool granted = VLPush::Instance().IsNotificationStatus();
    Log::Info("------------ Has Right Open {}", granted);
    return granted;
}

void NoticePushManager::SDKAskForRight()
{
    DataManager& data = DataManager::Instance();
    if (!data.GetIsFirstAskForRight())
        return VLPush::Instance().ShowNotificationSettings();
    VLPush::Instance().RequestInAppNotificationAuthorization();
    // Cleared after the first request whatever the player answers, which sends later calls to the
    // settings.
    data.SetIsFirstAskForRight(false);
}

void NoticePushManager::OnPushNotificationClickBack(const std::string& message)
{
    Log::Info("NoticePushManager {}", message);
    DataAnalysis::TraceEvent(analytics::noticeLogInGame{.type = 1});
}

} // namespace qb
