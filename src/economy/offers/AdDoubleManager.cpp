/*
 * Turns each credited video into a longer profit boost, which TimeProfitManager holds under one
 * fixed id, and works out what is left of it from its end time instead of counting down. InitData
 * has to run first, since the cap, the ratio and the cool-down come from the config it copies. The
 * boost is timed by GameTime, the final reward's cool-down by SystemTime. Reminders form a chain
 * in which each round schedules the next.
 */
#include "economy/offers/AdDoubleManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/foundation/GameTime.h"
#include "core/foundation/SystemTime.h"
#include "economy/TimeProfitManager.h"
#include "economy/boosters/BoosterKinds.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/offers/OfferSettings.h"
#include "economy/offers/VideoGate.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"

namespace qb {
namespace {

// Null before the first video, and once the boost has run out.
const TimeProfit* SavedBoost()
{
    return TimeProfitManager::Instance().GetTimeProfit(AdDoubleManager::TimeProfitId);
}

// A text that gives no profitExt booster, or no booster at all, is logged and counts as a ratio of
// 2, so the offer still works.
float FactorOf(const std::string& boosterText)
{
    const BoosterPtr booster = BoosterManager::TryFromString(boosterText);
    if (const auto* profit = dynamic_cast<const BoosterProfitExt*>(booster.get()))
        return profit->ratio;
    Log::Error("The double-income reward \"{}\" is no profitExt booster", boosterText);
    return 2;
}

} // namespace

void AdDoubleManager::InitData()
{
    load.Clear();
    adDoubleConfig = ConfigManager::GetAdDoubleConfig();
    // The boost stores only what comes on top of normal income: a reward ratio of 2 becomes 1.
    extraProfit = FactorOf(adDoubleConfig.single_reward) - 1;

    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    reminderSwitch = misc.boosterX2ReminderSwitch;
    if (!reminderSwitch)
        return;
    reminderTime = ReadNumberList("boosterX2ReminderStartTime", misc.boosterX2ReminderStartTime);
    // Above 0 a chain is already running in process, which a load does not clear; starting here
    // again would add a second one.
    if (reminderCount == 0)
        StartReminderRound();
}

std::int64_t AdDoubleManager::LeftTicks()
{
    // The last of the seconds has already begun.
    const std::int64_t spent = GameTime::TimeTicks() % TimeSpan::ticksPerSecond;
    // With 5 seconds left and 0.3 of the present second gone this gives 4.7 seconds. With none
    // left the difference is negative and becomes 0.
    return std::max<std::int64_t>(0, LeftSeconds() * TimeSpan::ticksPerSecond - spent);
}

std::int64_t AdDoubleManager::LeftSeconds()
{
    const TimeProfit* boost = SavedBoost();
    return boost ? std::clamp<std::int64_t>(boost->EndTime() - GameTime::TimeSeconds(), 0, INT32_MAX) : 0;
}

TimeSpan AdDoubleManager::Cap() const
{
    return TimeSpan::FromSeconds(static_cast<double>(adDoubleConfig.duration) * adDoubleConfig.ads_amount);
}

TimeSpan AdDoubleManager::GetNextRewardTime() const
{
    // With a count_down of 3600 and 600 seconds elapsed, 3000 seconds remain; from 3600 on the
    // result stays at zero.
    const TimeSpan elapsed = SystemTime::GetDateTime() - DataManager::Instance().userData->ad_double_reward_time;
    return std::max(TimeSpan::FromSeconds(adDoubleConfig.count_down) - elapsed, TimeSpan());
}

bool AdDoubleManager::IsRewardEarned() const
{
    return DataManager::Instance().adDoubleCount.Get() >= adDoubleConfig.reward_ads_amount;
}

void AdDoubleManager::StartCoolDown()
{
    // The two writes belong together: the new time makes GetRewardActive false, so
    // WatchAdVideoOver leaves the count at 0 until count_down seconds have passed.
    DataManager& data = DataManager::Instance();
    data.adDoubleCount.Set(0);
    data.userData->ad_double_reward_time = SystemTime::GetDateTime();
}

void AdDoubleManager::WatchAdVideoOver()
{
    DataManager& data = DataManager::Instance();
    if (GetRewardActive())
        data.adDoubleCount.Set(data.adDoubleCount.Get() + 1);

    const std::int64_t now = GameTime::TimeSeconds();
    const std::int64_t left = LeftSeconds();
    const TimeProfit* saved = SavedBoost();
    // A saved boost is copied with its own ratio, so a changed config ratio applies only to a
    // newly made boost.
    TimeProfit boost = saved ? *saved : TimeProfit{.id = TimeProfitId, .type = ProfitType::TypeB, .ratio = extraProfit};
    // With the device's date set back, a running boost would seem not to have begun.
    boost.beginTime = left > 0 ? std::min(boost.beginTime, now) : now;
    // The cap limits what is left from now, while duration runs from beginTime. Begun at 1000, now
    // 1600, 1200 left, 1800 added and a cap of 7200: the end is 4600 and the duration 3600.
    const std::int64_t end = now + std::min(left + adDoubleConfig.duration, Cap().WholeSeconds());
    boost.duration = static_cast<int>(end - boost.beginTime);
    TimeProfitManager::Instance().SetTimeProfit(boost);

    UpdateEvt.Raise();
    data.SaveData();
}

void AdDoubleManager::StartReminderRound()
{
    constexpr double retrySeconds = 10;
    if (TutorialManager::Instance().IsActive)
        Timer::After(load, retrySeconds, [this] { StartReminderRound(); });
    else
        NextReminderRound();
}

void AdDoubleManager::NextReminderRound()
{
    if (reminderCount >= reminderTime.size())
        return;
    // Each entry is a gap after the previous round, so 5 and 10 remind at minutes 5 and 15. The
    // count goes up when the wait begins, not when it ends.
    GameTime::Scheduler().Schedule(process, TimeSpan::FromSeconds(reminderTime[reminderCount++] * 60.0), [this] {
        NextReminderRound();
        TryReminder();
    });
}

void AdDoubleManager::TryReminder()
{
    const std::int64_t reminderLimitTime = ConfigManager::GetMiscConfig().boosterX2ReminderLimitTime * std::int64_t{60};
    // No boost at all counts as 0 seconds left and so qualifies too. A round that fails this test
    // is skipped, not postponed.
    if (LeftSeconds() <= reminderLimitTime && VideoGate::IsVideoReady() && !TutorialManager::Instance().IsActive)
        ShowReminder.Set(true);
}

} // namespace qb
