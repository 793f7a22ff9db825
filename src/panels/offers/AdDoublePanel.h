#pragma once

#include "panels/offers/OfferPanel.h"

namespace qb {

// The double-income offer: the boost's time against its cap, and a dot for each video on the way to the final reward.
// It stays open after a video, so that the player can stack several.
class AdDoublePanel final : public OfferPanel {
public:
    // The most dots that the layout has room for.
    static constexpr int dotCount = 10;

    void Update() override;

private:
    void Init() override;
    void OnPaid(PaidBy how) override;
    void OnVideoFailure() override { UpdateStatus(); }
    void OnClosing() override;
    void OnCollectReward();
    void OnNoAdClaim();
    // Hours, minutes and seconds in the player's language; no hours below one.
    static std::string GetTimeStr(std::int64_t seconds);

    void UpdateStatus();
    void ShowFinalReward();
    void ShowDots();
    void ShowClock();

    bool isRewardActive = true;
    Tween pTweener;
};

} // namespace qb
