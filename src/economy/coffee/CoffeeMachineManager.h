#pragma once

#include "economy/OwedRewards.h"
#include "engine/core/Global.h"
#include "engine/reactive/Reactive.h"

namespace qb {

// The main centre's coffee machine: when it opens, the brewing of beans into an income buff, the day's count of bean
// games, and the side tip that reminds the player of it while it stands idle.
class CoffeeMachineManager : public Singleton<CoffeeMachineManager> {
public:
    static constexpr float brewSeconds = 3;
    // What a cup gives.
    static constexpr std::string_view brewReward = "addBuffGroup|6";

    // At each load, after the buffs.
    void Initialize();
    // With `upgradegen`, a machine that opens now is shown to the player.
    void CheckUnlock(bool upgradegen);
    void UpdateState();

    // In beans.
    static int BrewCost();
    // False with too few beans, and while the last brew is still running. The buff is owed from this moment.
    bool MakeCoffee();
    bool IsBrewing() const { return brew.IsPending(); }
    // From 0 to 1, while it is brewing.
    float BrewProgress() const;

    static std::int64_t GetCoffeeBuffLeftTime();
    // The same, but 0 when the buff's end is no news.
    std::int64_t GetCoffeeNotificationLeftTime() const;

    // The games started on the server's present day.
    static int GetFreeGameNums();
    static void PlayGame();

    // Starts the wait for the next tip anew.
    void CheckTip();
    void HideTip();

    // A brew starts.
    Event<> CoffeeMakeEvent;
    // The buff is running, or is owned for good.
    Reactive<bool> ActiveState;
    Reactive<bool> UnlockedState;
    // The player is being led to the machine for the first time.
    bool IsGuide = false;
    // The tip has been up at least once.
    bool isShowTip = false;

private:
    friend Singleton;
    CoffeeMachineManager() = default;

    void Unlock(bool withGuide);
    void FinishBrew();
    void ShowTip();
    void ClickTip();

    // The reminder has not been up yet.
    bool isFristShowTip = true;
    OwedReward brew;
    double brewStart = 0;
    Subscription LeftTimeId;
    Subscription tipDis;
    Scope timers;
};

} // namespace qb
