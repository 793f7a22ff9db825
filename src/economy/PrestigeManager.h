#pragma once

#include "engine/core/Global.h"
#include "engine/reactive/Reactive.h"

#include <string>

namespace qb {

struct PrestigeConfig;

// Says which of the centres the player runs, what it adds to all income, and what the next one costs. The rebuild
// itself is DataManager's. The reactive values start anew with each load, so their subscribers do too.
class PrestigeManager : public Singleton<PrestigeManager> {
public:
    void Initialize();
    // Reads the figures of this level and the next from the table.
    void UpdateIndex(int index);

    PrestigeConfig CurrentPrestigeConfig() const;
    int MaxIndex() const;

    Reactive<int> Index;
    Reactive<float> Profit{1};
    // The price of the next centre, with the fraction that boosters take off it.
    Reactive<double> price;
    Reactive<float> ReduceRatio;
    // Whether there is a next centre, and gold for it.
    Reactive<bool> NotifyStatus;

    int GeneratorCount = 0;
    std::string levelName; // text keys
    std::string levelDesc;
    std::string levelIcon;
    std::string levelScene;
    double nextLevelPrice = 0;
    float nextLevelProfit = 1;

private:
    friend Singleton;
    PrestigeManager() = default;

    void UpdatePrice() { price.Set(nextLevelPrice * (1 - ReduceRatio.Get())); }

    Scope load;
};

} // namespace qb
