#pragma once

#include "engine/core/Global.h"
#include "engine/reactive/Reactive.h"

#include <cstdint>
#include <optional>

namespace qb {

// What the offline panel is opened with. Times are seconds.
struct OfflineData {
    std::int64_t maxTime = 0; // the longest absence that is paid for
    std::int64_t maxManagerTime = 0; // the same with the offline manager
    std::int64_t time = 0; // the absence
    std::int64_t validTime = 0; // the part of it that is paid for
    bool hasManager = false;
    double earning = 0;
    double managerEarning = 0; // what it would be with the offline manager
    int gems = 0; // the price of tripling it
};

// Pays for the time in which the game did not run. A short absence is credited silently. A long one is offered in the
// offline panel; when it is noticed during play, the game first restarts, to load the newest record.
class OfflineManager : public Singleton<OfflineManager> {
public:
    // The cap in an event whose offline package has been bought.
    static constexpr std::int64_t eventPackageHours = 12;

    void Initialize();
    // Measures the time since the last call: each frame, and with `initial` once when a load is over.
    void UpdateTime(bool initial);

    // For a moment, a longer absence counts as short: the player is off to the help desk.
    void OnDelayTest();
    int OfflineStartTime() const;

    // A cap with what the running buffs add; the second is that of the cap in force.
    static std::int64_t GetMaxOfflineTime(std::int64_t offlineMaxTime);
    static std::int64_t GetRealMaxOfflineTime();
    // The part of an absence that is paid for under a cap.
    static std::int64_t GetRealOfflineTime(std::int64_t totalOfflineTime, std::int64_t offlineMaxTime);
    // The gold of the first seconds of the absence that was measured last.
    double CalculateOfflineRevenue(std::int64_t time) const;

    // For the panel. What is offered is saved, and paid at the next start unless it has been claimed.
    static void SetOfflineEarnCache(double earning);
    static void AddOfflineEarn(double earning);
    // Spends the gems for tripling.
    static void CheckForButton(int count);

    // While a video or a payment has taken the player away, even a long absence is credited silently.
    bool DisableOfflineReward = false;

private:
    friend Singleton;
    OfflineManager();

    void DisableWhile(const Reactive<bool>& flag, std::string_view logHead);
    std::optional<std::int64_t> StartNewLogin();
    std::optional<std::int64_t> ServerSecondsSinceStamp() const;
    void Stamp(std::int64_t now);
    void CreditSilently(std::int64_t time) const;
    void OfflineRevenue(std::int64_t time, int offlineMultipleGem);

    std::int64_t offlineBeginTime = 0;
    // The server's clock when the absence was last stamped during this load; none before the first.
    std::optional<std::int64_t> serverStamp;
    // Whether an absence has been measured since the game started; a reboot keeps it.
    bool hasMeasured = false;
    bool isInDelayMode = false;
    Scope load;
    Scope process;
};

} // namespace qb
