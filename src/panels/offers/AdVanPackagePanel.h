#pragma once

#include "panels/offers/OfferPanel.h"

namespace qb {

// Presents the van-package offer, which takes nothing but a video, and holds the offer's timer while it is open.
class AdVanPackagePanel final : public OfferPanel {
    void Init() override;
    void OnWatchVideo() override;
    void OnPaid(PaidBy) override;
    void OnVideoFailure() override { EnableWatch(VideoGate::IsVideoReady()); }
    void OnDestroyPanel() override;
    // The offer has no free claim: this only brings the Watch button up to date.
    void OnNoAdCollect();
};

} // namespace qb
