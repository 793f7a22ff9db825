#pragma once

#include "engine/core/Global.h"
#include "engine/reactive/Reactive.h"

namespace qb {

// The companion of DataManager. It keeps the copy of the record on the device fresh, watches the gold, and works out
// the centre's income, by which most rewards are sized.
class DataHelper : public Singleton<DataHelper> {
public:
    // Starts watching the gold of the record in use.
    void InitDataEvent();
    // Each frame; stores the record about once a second.
    void UpdateData(float deltaTime);

    // The first locked line that the player could buy now, or 0.
    int GetNewUnlockGenPackageId() const;
    void UpdateBuildStatus() { NewBuildStatus.Set(GetNewUnlockGenPackageId() > 0); }

    // Gold from all lines, each limited by its crew or by its share of what the vans deliver.
    double GetProductPerSecond() const;
    double GetProductPerMinute() const { return GetProductPerSecond() * 60; }

    // Whether there is a line to buy.
    Reactive<bool> NewBuildStatus;

private:
    friend Singleton;
    DataHelper() = default;

    // After the gold has settled: the optional guides may start or step back.
    void CheckTutoial();

    Scope watchers;
    float tsAcc = 0;
};

} // namespace qb
