#pragma once

#include "core/config/OfferConfigs.h"
#include "economy/OwedRewards.h"
#include "engine/core/DateTime.h"
#include "engine/core/Global.h"

namespace qb {

// The lucky wheel of the main scene. Its side tip comes at intervals while the day has spins left, and opens the wheel
// of the highest line that the player has ever built. A spin is drawn by weight, except that a run of plain prizes is
// followed by a rare one. No timer runs while the wheel or its prize is on show: NextStep starts the next wait.
// DialAwards.h has the prizes' colours and numbers.
class AdDialManager : public Singleton<AdDialManager> {
public:
    // At each load.
    void Initialize();
    // The tip's action.
    void ShowAd();
    // The tip has expired, or the wheel is over.
    void NextStep();

    // Draws, counts and traces one spin, and answers the prize's id. From here on the prize is owed.
    int Spin(int groupId);
    // Pays the last spin's prize, unless that has happened.
    OwedReward Prize() const { return prize; }

    static int SpinLeftTime();
    static TimeSpan NextRefreshTime();
    // Counts one spin and saves; answers the spins that are left.
    static int AddDialTime();
    // The group must have rows.
    static LuckySpinConfig GetRandReward(int groupId);
    // The group's first row of that rarity, or an empty row.
    static LuckySpinConfig GetRareReward(int groupId, int rare);

    static bool CanShowIcon();
    static bool IsTimesLeft() { return SpinLeftTime() > 0; }
    static bool IsGenAccess();
    static bool IsCurMainScene();
    bool IsFirstIcon() const { return iconShowIndex == 0; }
    double LeftSecondCurrentIcon() const;

private:
    friend Singleton;
    AdDialManager() = default;

    void NextRound();
    void ShowIcon();

    // Tips that have ended since the load.
    int iconShowIndex = 0;
    DateTime timeStartIconShow;
    OwedReward prize;
    // The wait, or the tip's expiry.
    Scope timer;
};

} // namespace qb
