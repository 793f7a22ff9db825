#pragma once

#include "core/config/ProgressConfigs.h"
#include "core/data/EventRound.h"
#include "core/foundation/BigDouble.h"
#include "economy/OwedRewards.h"
#include "economy/boosters/Booster.h"
#include "economy/events/EventPackages.h"
#include "engine/core/DateTime.h"
#include "engine/core/Global.h"
#include "engine/reactive/Reactive.h"

#include <optional>

namespace qb {

enum class RewardStatus { None, UnFinished, Finished, Accept };

// One milestone of the event: a reward for holding so much of the event's gold.
class EventSceneRewardData {
public:
    explicit EventSceneRewardData(const EventSceneReward& row);

    int Id() const { return eventSceneReward.id; }
    bool IsFinished() const { return rewardStatus == RewardStatus::Finished; }
    // Once reached, its reward waits in the round until the round is over.
    void SetRewardStatus(BigDouble gold);

    const EventSceneReward eventSceneReward;
    // Null when the row's text is no reward.
    const BoosterPtr booster;
    const std::string requirementText;
    Reactive<BigDouble> currentGold;

private:
    RewardStatus rewardStatus;
};

// Runs the event rounds: announces one when the player is ready and the pause since the last has passed, follows it by
// the server's clock, and keeps its milestones and packages. The round itself lives in the main record.
class EventSceneManager : public Singleton<EventSceneManager> {
public:
    // The theme of the held round, or -1.
    static int ResourceId();

    void Initialize();
    // In the event scene, this also puts the decorations of bought packages on the map.
    void LoadEventPackage();

    // Both give null when there is none, and stay valid until the next load or round.
    const EventPackageInfo* GetCurrentEventPackageInfo() const;
    EventSceneRewardData* GetEventSceneRewardDataById(int id);

    // Drops a round that has ended with nothing to collect. Answers whether rewards are waiting instead.
    bool SettleEndedRound();
    // Begins to collect the rewards of the ended round. Whatever has not been taken one by one when the claim is paid
    // is collected then, and the round is dropped.
    OwedReward BeginCollecting();

    Reactive<EventSceneStatus> eventSceneStatus;
    // Until the round starts or, once it is open, until it ends.
    Reactive<TimeSpan> eventTimeSpan;

private:
    friend Singleton;
    EventSceneManager();

    void HandleEventScene();
    void RefreshStatus();
    bool IsGeneratorUnlocked() const;
    void OpenRound();
    void DropRound();
    // Copies the saved window into the dates below; each is empty when there is no window or it lies outside the
    // calendar.
    void LoadEventSceneTime();
    void LoadEventSceneReward();
    void SetEventSceneRewardStatus(BigDouble gold);

    std::optional<DateTime> registDateTime;
    std::optional<DateTime> startDateTime;
    std::optional<DateTime> endDateTime;

    std::map<int, EventPackageInfo> eventPackageInfos;
    std::map<int, EventSceneRewardData> eventSceneRewardDatas;
    Scope process;
    Scope round;
};

} // namespace qb
