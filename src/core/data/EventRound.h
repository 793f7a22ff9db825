#pragma once

#include "engine/json/JsonFields.h"

#include <map>
#include <string>

namespace qb {

enum class EventSceneStatus {
    None = 0, // not yet worked out
    UnRegist = 1, // no round
    Regist = 2, // announced, and counting down to its start
    Open = 3,
    End = 4, // over; its rewards can be collected
};

// The time window of one event round, in Unix seconds of the server's clock.
struct EventSceneTime {
    double registTimeStamp = 0;
    double startTimeStamp = 0;
    double endTimeStamp = 0;
    JSON_FIELDS(registTimeStamp, startTimeStamp, endTimeStamp)

    EventSceneStatus GetEventSceneStatus(double now) const;
    bool IsFinished(double now) const { return now >= endTimeStamp; }
    // Whether the pause between two rounds is over as well.
    bool IsNeedReset(double now) const;
};

// One event round, with the rewards that have been earned in it and not yet collected.
struct EventSceneData {
    int roundId = 0;
    int resourceId = 0;
    bool isAcceptReward = false; // while true, nothing can be collected
    std::map<int, std::string> rewards; // booster texts by reward id
    JSON_FIELDS(roundId, resourceId, isAcceptReward, rewards)

    // Stores or replaces a pending reward; true when the id was new.
    bool SetReward(int id, const std::string& reward) { return rewards.insert_or_assign(id, reward).second; }
    bool IsRewardFinished(int id) const { return rewards.contains(id); }
    // Collects a pending reward.
    void GetRewardById(int id);
};

} // namespace qb
