#pragma once

#include "panels/offers/OfferPanel.h"

namespace qb {

// One spin of the wheel whose group is its data; a player's very first is free. The prize panel follows a spin even if
// this one has been closed meanwhile, and ends the round. Without a spin, closing ends it.
class AdDialPanel final : public OfferPanel {
    void Init() override;
    void OnWatchVideo() override;
    void OnAdReadyEvent() override;
    void OnPaid(PaidBy how) override;
    void OnClosing() override;

    void UpdateView() const;
    // Hours, minutes and seconds in the player's language; no hours below one.
    static std::string GetTimeStr(std::int64_t seconds);
    // The wheel was closed without a spin.
    void SendCloseAnalysis();

    int rewardGroupId = 0;
    // Taps on Watch.
    int watchTime = 0;
    // The prize that the spin drew, or -1 before a spin.
    int randAwardId = -1;
};

} // namespace qb
