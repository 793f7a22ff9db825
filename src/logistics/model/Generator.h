#pragma once

#include "core/config/LineConfigs.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Reactive.h"

namespace qb {

class GameObject;
struct GeneratorData;

// One sorting line: it turns waiting parcels into gold. All its figures follow from two levels and from the profit
// factors that others feed in, and are up to date when the setter that changed one returns. The crew's view paces the
// live income through SortingBegin and SortingEnd; `Speed` is the same rate worked out, for statistics and rewards.
//
// A line lasts for one load of the record. Whoever may outlive that holds it as a Ref.
class Generator : public Object {
public:
    // A line without saved data is locked.
    void Initialize(int genId, const GeneratorData* data);

    // Buy up to n levels. They answer false when not even the first is affordable, and true otherwise, even at the
    // last level.
    bool UpgradeCount(int n);
    bool UpgradeSpeed(int n);
    // Buys the line, or tells the player why not.
    void Unlock();

    // Turns the packing speed-up on or off.
    void UpdateSpeed(bool isSpeedUp);

    void AddToBeSortedCount(double count);
    // Takes the packages of one work cycle from the in pile.
    double SortingBegin();
    // Pays for packages that have left the line, and answers how much.
    double SortingEnd(double packages);
    void AddSortedCount() { SortedCount.Set(SortedCount.Get() + 1); }

    // Localised. A negative id stands for all lines, and in a description so does 0.
    static std::string GetName(int id);
    static std::string GetDescription(int id);

    int id = 0;

    // The factors of the price. A "Temp" term is the sum of the running profit boosts of its type.
    Reactive<double> profitA{1};
    Reactive<double> profitATemp;
    Reactive<double> profitB{1};
    Reactive<double> profitBTemp;
    Reactive<double> profitCard{1};
    double Price = 0; // gold for one package

    // Both levels are 0 until the line is bought.
    Reactive<int> CountLevel{1};
    Reactive<int> TimeLevel{1};
    Reactive<bool> Unlocked;

    Reactive<SortingCountData> CountLevelConfig;
    Reactive<SortingTimeData> TimeLevelConfig;
    Reactive<MilestoneData> Milestone;
    Reactive<double> CountLevelCount; // packages in one work cycle
    Reactive<float> TimeLevelSpeed; // the crew's speed factor
    Reactive<int> PorvellCount; // the crew's size
    Reactive<std::string> Model;
    Reactive<std::string> Animation;
    Reactive<bool> IsSpeedUp;

    // The prices of the next levels, and the fraction taken off them: the centre's share plus the line's own.
    Reactive<double> CountLevelCost;
    Reactive<double> TimeLevelCost;
    Reactive<float> UpgradeCostReduce;
    float LocalUpgradeCostReduce = 0;

    Reactive<double> ToBeSortedCount; // on the in pile
    Reactive<int> SortedCount; // on the out pile
    // A raiser emits its hand when it lifts the out pile.
    Subject<Ref<GameObject>> ClonePileOut;
    // A raiser emits a copy that ClonePileOut made, which it has unloaded and lifts again, to have it look as the pile
    // does now, placed as a new copy would be. It then puts the copy in its hand itself.
    Subject<Ref<GameObject>> RefreshPileCopy;

    // Measured by the crew's view, in seconds at speed factor 1: one worker's cycle, and its time at the in pile.
    Reactive<float> RoundTime;
    Reactive<float> LoadingQueueTime{1};
    Reactive<double> Speed; // packages a second

    // While it is set, the crew loads nothing new.
    Reactive<bool> ToturialLock;

private:
    void FollowLevels();
    void FollowPrice();
    void FollowCosts();
    void FollowSpeed();
    bool BuyLevels(int n, Reactive<int>& level, const Reactive<double>& cost, bool (*exists)(int id, int level));
};

} // namespace qb
