#pragma once

#include "core/config/OfferConfigs.h"
#include "engine/core/Global.h"
#include "engine/reactive/Event.h"

namespace qb {

// The van-package offer: a side tip that comes and goes, and extra cargo on some vans for a video. Each load pauses
// its timer and only the offer's own panel releases it, so the game as it stands never shows the tip.
class AdVanPackageManager : public Singleton<AdVanPackageManager> {
public:
    // At each load.
    void InitData();
    void UpdateData(float deltaTime);
    // Takes the tip down and begins the wait anew.
    void ResetStatus();
    // Pays the offer.
    void WatchAdVideo() { WatchAdVideoOver(); }

    bool isPause = true;
    Event<> UpdateEvt;

private:
    void WatchAdVideoOver();
    friend Singleton;
    AdVanPackageManager() = default;

    AdVanPackageConfig adVanPackageConfig;
    float timeAcc = 0;
    bool isShow = false;
};

} // namespace qb
