#pragma once

#include "core/config/OfferConfigs.h"
#include "engine/core/DateTime.h"
#include "engine/core/Global.h"
#include "engine/reactive/Reactive.h"

#include <vector>

namespace qb {

// The double-income offer. Each video lengthens one profit boost of all lines, up to a cap, and counts towards a final
// reward, which then cools down. A few times in each run of the game it reminds a player whose boost is running out.
class AdDoubleManager : public Singleton<AdDoubleManager> {
public:
    static constexpr int TimeProfitId = 7;

    // At each load.
    void InitData();

    // Of the boost; never below 0.
    static std::int64_t LeftTicks();
    static std::int64_t LeftSeconds();
    // The most that can be left.
    TimeSpan Cap() const;

    // The rest of the final reward's cool-down, during which videos do not count towards it.
    TimeSpan GetNextRewardTime() const;
    bool GetRewardActive() const { return GetNextRewardTime().Ticks() <= 0; }
    bool IsRewardEarned() const;
    // The final reward has been collected.
    static void StartCoolDown();

    // Credits one video.
    void WatchAdVideo() { WatchAdVideoOver(); }

    const AdDoubleConfig& Config() const { return adDoubleConfig; }

    Event<> UpdateEvt;
    Reactive<bool> ShowReminder;

private:
    void WatchAdVideoOver();
    friend Singleton;
    AdDoubleManager() = default;

    void StartReminderRound();
    void NextReminderRound();
    void TryReminder();

    AdDoubleConfig adDoubleConfig;
    float extraProfit = 0;
    // The gaps between reminders, in minutes, and how many of them have been begun.
    bool reminderSwitch = false;
    std::vector<int> reminderTime;
    std::size_t reminderCount = 0;
    Scope load;
    Scope process;
};

} // namespace qb
