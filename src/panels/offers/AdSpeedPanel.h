#pragma once

#include "panels/offers/OfferPanel.h"

namespace qb {

// Presents one of the three speed-up offers, whose index is its data. However it closes, it ends that offer.
class AdSpeedPanel final : public OfferPanel {
    void Init() override;
    void ShowAwardDesc();
    void OnPaid(PaidBy how) override;
    void OnCancel() override;
    void OnClosing() override;

    int awardIndex = 0;
    bool isVideoSuccess = false;
};

} // namespace qb
