/*
 * Keeps the counters, switches and event round data that the game reads straight from the save
 * record. Spins, packages and boxes belong to the record being played, `userData`, while notices,
 * the event round and the icon's time belong to `mainUserData`. The spin and package methods first
 * run a helper that brings their entries up to date, so a getter may change the record too. Both
 * pointers are used untested, so InitUserData must have run before.
 */
#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/config/ShopConfigs.h"
#include "core/data/DataManager.h"
#include "core/foundation/GameTime.h"
#include "core/foundation/SystemTime.h"
#include "engine/core/Log.h"

namespace qb {

bool DataManager::GetNoticeSwitch(int id)
{
    // Inserts `true` only when the id is missing, so a choice already stored survives and the
    // first question stores the default.
    return mainUserData->noticeSwitch.try_emplace(id, true).first->second;
}

bool DataManager::SetNoticeSwitch(int id, bool value)
{
    return mainUserData->noticeSwitch[id] = value;
}

void DataManager::CheckSpinRefresh()
{
    const DateTime now = SystemTime::GetDateTime();
    // The stored stamp is a midnight after the first reset, so a whole day has passed as soon as
    // the date changes: from the 5th at 00:00 to the 6th at 00:10 is one day, and the spins start
    // again at 0. A clock that steps back gives a negative span and resets nothing.
    if ((now - userData->LastSpinRefresh).Days() >= 1) {
        userData->LastSpinRefresh = now.Date();
        userData->spinTimes = 0;
    }
}

int DataManager::GetSpinTimes()
{
    CheckSpinRefresh();
    return userData->spinTimes;
}

int DataManager::AddSpinTimes()
{
    CheckSpinRefresh();
    return ++userData->spinTimes;
}

TimeSpan DataManager::GetNextSpinRefresh()
{
    CheckSpinRefresh();
    // After the check the stamp is normally today's midnight, so this is the time left until the
    // next one: 1 h 30 min at 22:30.
    return userData->LastSpinRefresh.AddDays(1) - SystemTime::GetDateTime();
}

// Fills in all four maps together, leaving existing entries alone, so that the lookups after it
// find the documented defaults. Without it, operator[] would create a default DateTime instead of
// 1970-01-01.
void DataManager::CheckPackageIndexData(int id)
{
    const DateTime never(1970, 1, 1);
    userData->packageShowNum.try_emplace(id, 0);
    userData->packageShowDate.try_emplace(id, never);
    userData->packageBuyNum.try_emplace(id, 0);
    userData->packageBuyDate.try_emplace(id, never);
}

int DataManager::GetPackageShowNum(int id)
{
    CheckPackageIndexData(id);
    return userData->packageShowNum[id];
}

void DataManager::SetPackageShowNum(int id, int num)
{
    CheckPackageIndexData(id);
    userData->packageShowNum[id] = num;
}

int DataManager::AddPackageShowNum(int id)
{
    CheckPackageIndexData(id);
    userData->packageShowDate[id] = SystemTime::GetDateTime();
    return ++userData->packageShowNum[id];
}

DateTime DataManager::GetPackageShowDate(int id)
{
    CheckPackageIndexData(id);
    return userData->packageShowDate[id];
}

int DataManager::GetPackageBuyNum(int id)
{
    CheckPackageIndexData(id);
    return userData->packageBuyNum[id];
}

void DataManager::SetPackageBuyNum(int id, int num)
{
    CheckPackageIndexData(id);
    userData->packageBuyNum[id] = num;
}

int DataManager::AddPackageBuyNum(int id)
{
    // The two dates come from different clocks, and a purchase must not seem to precede its offer.
    const DateTime date = std::max(GameTime::TimeDateTime(), GetPackageShowDate(id));
    // With an offer stamped 12:00:05 and a game clock at 12:00:03, the purchase is stored as
    // 12:00:05.
    userData->packageBuyDate[id] = date;
    const int count = ++userData->packageBuyNum[id];
    Log::Info("Add Buy Num {}", id);
    Log::Info("{} {}", count, date.ToString());
    return count;
}

DateTime DataManager::GetPackageBuyDate(int id)
{
    CheckPackageIndexData(id);
    return userData->packageBuyDate[id];
}

bool DataManager::IsCanBuyPackage(const ShopPackageConfig& shopPackageConfig)
{
    return GetPackageShowNum(shopPackageConfig.id) < shopPackageConfig.times_limit;
}

EventSceneStatus DataManager::GetEventSceneStatus(double now) const
{
    // A missing round wins over any window that is still stored; a round without a window counts
    // as over.
    if (!mainUserData->event_sceneData)
        return EventSceneStatus::UnRegist;
    const auto& window = mainUserData->event_sceneTime;
    return window ? window->GetEventSceneStatus(now) : EventSceneStatus::End;
}

bool DataManager::IsEventSceneNeedReset(double now) const
{
    const auto& window = mainUserData->event_sceneTime;
    return !window || window->IsNeedReset(now);
}

BigDouble DataManager::GetEventSceneGold() const
{
    // Reads the event record itself rather than the `gold` mirror, which follows whichever record
    // is being played.
    return mainUserData->event_userdata ? BigDouble::Parse(mainUserData->event_userdata->gold) : BigDouble();
}

bool DataManager::IsCanGetEventSceneReward() const
{
    // The count is above 0 only if a round exists, so it must be tested before the round is
    // dereferenced.
    return GetEventSceneRewardCount() > 0 && !mainUserData->event_sceneData->isAcceptReward;
}

bool DataManager::IsEventSceneRewardFinished(int id) const
{
    const auto& round = mainUserData->event_sceneData;
    return round && round->IsRewardFinished(id);
}

int DataManager::GetEventSceneRewardCount() const
{
    const auto& round = mainUserData->event_sceneData;
    return round ? static_cast<int>(round->rewards.size()) : 0;
}

void DataManager::SetEventSceneReward(int id, const std::string& reward)
{
    auto& round = mainUserData->event_sceneData;
    // Replacing a pending reward answers false and leaves the red point as it was.
    if (round && round->SetReward(id, reward))
        eventSceneRewardShowRedPoint.Set(true);
}

void DataManager::GetEventSceneRewardById(int id)
{
    if (auto& round = mainUserData->event_sceneData)
        round->GetRewardById(id);
}

void DataManager::ResetEventSceneTime(const EventSceneTime& eventSceneTime)
{
    UserData& record = *mainUserData;
    record.event_sceneTime = eventSceneTime;
    ++record.event_roundId;
    // Alternates between 1 and 2: 0 gives 1, 1 gives 2, and 2 gives 1 again.
    record.event_resourceId = record.event_resourceId % Event_Scene_Count + 1;
    record.event_sceneData = EventSceneData{.roundId = record.event_roundId, .resourceId = record.event_resourceId};
    SaveData();
}

void DataManager::ResetEventSceneData()
{
    // The window and the round counter stay, so the pause after the old round can still be
    // measured and the next round gets a new id.
    mainUserData->event_userdata.reset();
    mainUserData->event_sceneData.reset();
    SaveData();
}

bool DataManager::IsTarvoIconDisplay()
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    if (!misc.showJumpAppIcon)
        return false;
    const int64_t now = SystemTime::GetTime();
    // Zero means not started. The time starts only once the config shows the icon, because the
    // return above comes first.
    if (mainUserData->tarvo_begin_show_time == 0)
        mainUserData->tarvo_begin_show_time = now;
    return now - mainUserData->tarvo_begin_show_time < misc.xPromoIconShowTime;
}

int DataManager::GetBoxCount(BoxType type) const
{
    // Other box types have no count: they read as 0 here, and SetBoxCount ignores them.
    return type == BoxType::Normal ? userData->normalBoxCount : type == BoxType::Gem ? userData->gemBoxCount : 0;
}

void DataManager::SetBoxCount(BoxType type, int count)
{
    if (type == BoxType::Normal)
        userData->normalBoxCount = count;
    else if (type == BoxType::Gem)
        userData->gemBoxCount = count;
}

} // namespace qb
