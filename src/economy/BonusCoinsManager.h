#pragma once

#include "core/config/RewardConfigs.h"
#include "engine/core/Global.h"
#include "engine/reactive/Reactive.h"

#include <optional>
#include <vector>

namespace qb {

// Lets a drop of free coins appear on the map from time to time, worth some seconds of the centre's income. A drop
// stays until it is collected. Nothing is saved: each load starts with a fresh wait, and with no subscribers.
class BonusCoinsManager : public Singleton<BonusCoinsManager> {
public:
    struct RandomItem {
        int cdTime = 0; // seconds until it shows
        int amount = 0; // seconds of income
    };

    void Initialize();
    // Draws the next drop and waits for it, on the wall clock.
    void StartRound();
    // Nothing when the table holds no weight.
    std::optional<RandomItem> RandItem() const;
    // Pays the drop, if one is there.
    void ClaimPrize();

    // Whether a drop lies on the map.
    Reactive<bool> Valid;
    // The gold of a drop, once it is paid and before Valid turns false.
    Subject<double> OnClaim;

private:
    friend Singleton;
    BonusCoinsManager() = default;

    std::vector<BonusCoinsConfig> configs;
    int totalProbabilities = 0;
    RandomItem currentRandomItem;
    Scope timer;
};

} // namespace qb
