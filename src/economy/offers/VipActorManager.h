#pragma once

#include "core/ports/HudView.h"

#include <vector>

namespace qb {

struct AdVipConfig;

// The VIP visitor, who calls now and then with gold worth some minutes of income, or with a few gems. Each round draws
// the gift from the rows of the highest line, waits on the wall clock, and puts up a side tip; the next round begins
// when that tip expires or its panel closes. A player who keeps declining is tempted with gold, and one who has taken
// the day's share waits longer.
class VipActorManager : public Singleton<VipActorManager> {
public:
    // At each load. The count of refusals carries over.
    void Initialize();
    void NextRound();
    // The tip's action.
    void ShowAd();

    // Seconds of income; with 0 the gift is gems.
    double ProducTime = 0;
    // Which of the line's rows gave the gold.
    int Probability = 0;
    int GemCount = 0;
    // Seconds until the tip.
    int CdTime = 0;
    // Refusals since the player last tapped Watch.
    int EscapeCount = 0;
    int MaxEscapeCount = 3;
    // No ordinary gift of gold has been drawn since the last special one.
    bool AllGemEscape = true;

private:
    friend Singleton;
    VipActorManager() = default;

    void ReadSettings();
    void RandReward(int line);
    // These two answer whether the gift is gold.
    bool RandomConfig(int line, bool noGem);
    bool ForceCash(int line);
    void OfferCash(const std::vector<AdVipConfig>& rows, int index);
    void OfferGems();
    void ShowIcon();

    // The amounts are empty while the settings allow no gems.
    std::vector<int> gemRewardArray;
    std::vector<int> gemRewardTimeRange;
    // The two tips take turns, and the second announces the special gift.
    bool newIconType = false;
    std::string_view currentShowIcon = adTips::vip;
    // The wait, or the tip's expiry.
    Scope timer;
};

} // namespace qb
