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

    int rewardGroupId = 0;
    bool watchTapped = false;
    bool spun = false;
};

} // namespace qb
