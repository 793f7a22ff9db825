/*
 * Places a moment within an event round's time window and pays out the round's pending rewards
 * through BoosterManager.
 */
#include "core/data/EventRound.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/core/Log.h"

namespace qb {

EventSceneStatus EventSceneTime::GetEventSceneStatus(double now) const
{
    // Each bound belongs to the later phase: with 100, 200 and 300, a time of 200 is Open and 300
    // is End.
    if (now < registTimeStamp)
        return EventSceneStatus::UnRegist;
    if (now < startTimeStamp)
        return EventSceneStatus::Regist;
    return IsFinished(now) ? EventSceneStatus::End : EventSceneStatus::Open;
}

bool EventSceneTime::IsNeedReset(double now) const
{
    return now >= endTimeStamp + ConfigManager::GetMiscConfig().eventCD;
}

void EventSceneData::GetRewardById(int id)
{
    if (isAcceptReward || !rewards.contains(id))
        return;
    Log::Info("get event scene reward id = {}", id);
    // Extracting removes the entry before the effect runs, so a second call finds nothing to pay.
    if (const BoosterPtr reward = BoosterManager::TryFromString(rewards.extract(id).mapped())) {
        reward->From = "gamePlay";
        reward->FromId = "event";
        BoosterManager::TakeEffect(*reward);
    }
}

} // namespace qb
