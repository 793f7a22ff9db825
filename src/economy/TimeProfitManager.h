#pragma once

#include "core/data/SavedRecords.h"
#include "economy/SecondTicker.h"
#include "engine/core/Global.h"

#include <functional>

namespace qb {

// Runs the profit boosts that last for a time on the device's clock. They live in the record; this switches them on and
// off once a second, and keeps their sums in the lines' prices. A pointer or reference to one stays valid until a boost
// is added or removed.
class TimeProfitManager : public Singleton<TimeProfitManager> {
public:
    // At each load. All are off until the first check.
    void Initialize();
    void UpdateData(float deltaTime);
    void Update();

    // Adds an anonymous boost.
    TimeProfit& SetTimeProfit(ProfitType type, int generator, float ratio, int duration, std::int64_t beginTime);
    // Adds one, in place of any other of its id. Given a named one that is in the list already, it only saves.
    void SetTimeProfit(const TimeProfit& timeProfit);
    // Null when there is none of that id.
    TimeProfit* GetTimeProfit(int id);
    // Whether this very one is in the list.
    bool CheckHasTimeProfit(const TimeProfit& timeProfit) const;
    // Switch one on or off until the next check; the sums follow at the next recomputation.
    static void ActiveTimeProfit(TimeProfit& timeProfit) { timeProfit.active = true; }
    static void DeactiveTimeProfit(TimeProfit& timeProfit) { timeProfit.active = false; }
    void Save();

    // Walks a range of device seconds as stretches in which no boost starts or stops. While `onSegment` runs, with the
    // stretch's length, the lines' prices are those of that stretch.
    void EnumerateRange(std::int64_t beginTime, std::int64_t endTime, const std::function<void(float)>& onSegment);

private:
    friend Singleton;
    TimeProfitManager() = default;

    void UpdateProfits();
    void Execute(TimeProfit& item, bool isStop);

    SecondTicker ticker;
};

} // namespace qb
