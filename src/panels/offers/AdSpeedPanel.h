#pragma once

#include "panels/offers/OfferPanel.h"

namespace qb {

// Presents one of the three speed-up offers, whose index is its data. However it closes, it ends that offer.
class AdSpeedPanel final : public OfferPanel {
public:
    // The offer's name in the analytics records; empty for an index that names none.
    static std::string GetFromTypeStr(int index);

private:
    void Init() override;
    void ShowAwardDesc();
    void OnPaid(PaidBy how) override;
    void OnCancel() override;
    void OnClosing() override;

    int awardIndex = 0;
    bool isVideoSuccess = false;
};

} // namespace qb
