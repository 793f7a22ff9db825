#pragma once

#include "panels/offers/OfferPanel.h"

namespace qb {

// The VIP visitor presents the gift that was drawn. Gold is worth the income of the moment at which the panel opens.
// Only Cancel counts as a refusal, and however the panel closes, the next round begins.
class AdVipPanel final : public OfferPanel {
    void Init() override;
    void OnWatchVideo() override;
    void OnPaid(PaidBy how) override;
    void OnCancel() override;
    void OnClosing() override;

    bool gemReward = false;
    double moneyCount = 0;
    int gemCount = 0;
    // In analytics: 1 for gems, and from 2 up the row that gave the gold.
    int rewardType = 0;
};

} // namespace qb
