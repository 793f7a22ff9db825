#pragma once

#include "economy/OfflineManager.h"
#include "panels/offers/OfferPanel.h"

namespace qb {

// Offers the earnings of a long absence, which a video doubles and gems triple, and advertises the offline manager.
// Whatever it shows is also pending in the record, so that quitting loses nothing, and however it closes it pays that.
class OfflinePanel final : public OfferPanel {
    // The values are the factors.
    enum EarningType { Plain = 1, Doubled, Tripled };

    void Init() override;
    void FollowManager();
    void FollowEventPackage();
    void ResetEventScene();
    void OnHire();
    void OnManagerOwned();

    void OnPaid(PaidBy how) override;
    void OnBuyButtonClick();
    // The two-fold claim: by video or coupon, and free with no-ads.
    void OnWatchButtonClick();
    void OnNoAdButtonClick();
    void Multiply(EarningType type);
    void PlayAdditionMoneyEffect(double begin, double end);
    void OnClosing() override;

    double Earning() const { return oneFold * static_cast<int>(earningType); }
    void ShowAmount(double amount) const;
    void KeepPending() const;

    OfflineData offlineData;
    double oneFold = 0;
    EarningType earningType = Plain;
    Tween counting;
};

} // namespace qb
