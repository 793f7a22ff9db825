#pragma once

#include "core/config/RewardConfigs.h"
#include "core/data/BoxType.h"
#include "economy/boosters/Booster.h"
#include "engine/core/Global.h"
#include "engine/reactive/Reactive.h"

#include <map>

namespace qb {

class BoosterAddToBox;

using BoxRewards = std::vector<BoosterPtr>;

// The reward boxes: how many the player owns, when the next free one is due, and what a box holds. It draws the rewards
// and leaves them pending; the opening animation applies them.
class BoxManager : public Singleton<BoxManager> {
public:
    // At each load, after the cards.
    void Initialize();

    // Pays for a box and draws it. False, with nothing changed, when there is none to be had. A normal box is an owned
    // one, a free one, or the one that is due, in that order; its video or coupon is the caller's business.
    bool OpenBox(BoxType type);
    // Draws a normal or a gem box at no cost.
    bool OpenPaidPackageBox(BoxType type);
    void AddBox(const BoosterAddToBox& booster);

    // What the last box of a kind held; null for no kind.
    const BoxRewards* GetBoxRewards(BoxType type) const;
    // The table's text of one of them; empty for another booster.
    std::string RewardText(BoxType type, const Booster& reward) const;
    void ClearBoxRewards(BoxType type);

    // Raises the reminder after the first delay, if a box is due then.
    void DelayReminderBox();

    // Boxes taken today, by the device's UTC date. A date before that of the last box counts as its day.
    std::int64_t DailyAdBoxCount();
    bool NoMoreDailyAdBox() { return DailyAdBoxCount() >= adBoxConfig.daily_ad_limit; }

    int GemPrice() const { return gemBoxConfig.gem_price; }
    // The rows that a draw from a kind chooses among: all but the cards of lines not reached, and cards that are full.
    std::vector<BoxChanceData> GetCandidates(BoxType type) const;

    // Owned boxes. These two start anew with each load.
    Reactive<int> NormalBoxCount;
    Reactive<int> GemBoxCount;
    // The gift after the tutorial, which is not saved.
    int FreeAdBoxCount = 0;
    // Whether the normal box is due, and else the seconds until it is.
    Reactive<bool> HasAdBox;
    Reactive<std::int64_t> AdBoxLeftTime;
    // The reminder on the shop's button, which the views lower.
    Reactive<bool> ShowAdBoxNotify;
    bool ReminderSwitch = false;
    int MachineCardFirstDelay = 0; // seconds

private:
    struct BoxTables {
        const BoxConfig& config;
        const std::vector<BoxChanceData>& chances;
    };

    friend Singleton;
    BoxManager();

    BoxTables BoxOf(BoxType type) const
    {
        return type == BoxType::Normal ? BoxTables{adBoxConfig, adBoxChanceConfigs}
                                       : BoxTables{gemBoxConfig, gemBoxChanceConfigs};
    }
    // Null for no kind.
    const BoxRewards* RewardsOf(BoxType type) const;
    BoxRewards* RewardsOf(BoxType type)
    {
        return const_cast<BoxRewards*>(static_cast<const BoxManager&>(*this).RewardsOf(type));
    }
    void StartRound();
    void CheckAdBox();
    bool PayForNormalBox();
    bool PayForGemBox();
    bool MayRemind() const;
    void RandRewards(BoxType type);

    BoxConfig adBoxConfig;
    BoxConfig gemBoxConfig;
    std::vector<BoxChanceData> adBoxChanceConfigs;
    std::vector<BoxChanceData> gemBoxChanceConfigs;
    // Drawn and waiting for the opening animation, by kind.
    BoxRewards AdBoxRewards;
    BoxRewards GemBoxRewards;
    BoxRewards AdDailyBoxRewards;
    Scope process;
    Scope load;
    // The countdown while the normal box is not yet due.
    Scope adBoxSubscriber;
};

} // namespace qb
