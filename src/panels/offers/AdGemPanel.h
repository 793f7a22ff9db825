#pragma once

#include "panels/offers/OfferPanel.h"

namespace qb {

// Offers a few gems, drawn as it opens. However it closes, the offer's cool-down begins.
class AdGemPanel final : public OfferPanel {
    void Init() override;
    void OnClickWatch();
    void OnClickClaim();
    void OnClickCancel();
    void OnPaid(PaidBy how) override;
    void OnClosing() override;

    int gemCount = 0;
};

} // namespace qb
