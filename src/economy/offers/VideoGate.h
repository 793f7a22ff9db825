#pragma once

#include "engine/core/Lifetime.h"

#include <functional>
#include <string>
#include <string_view>

namespace qb {

enum class PaidBy { Free, Coupon, Video };

// What every reward that costs a video has in common: a coupon stands in for the video while the player has one, and
// each outcome is traced under the offer's name. What the offers do differently stays with them: when their button
// can be tapped, what a failure leads to, and whether the video counts towards the no-ads offer. A panel with Watch
// and Claim buttons gets all of this from OfferPanel.
class VideoGate {
public:
    using OnPaid = std::function<void(PaidBy)>;
    using OnFailed = std::function<void()>;

    // With no-ads, and in the review build, rewards are claimed without the gate.
    static bool IsFree();
    static bool HasCoupon();
    static bool IsVideoReady();
    // Whether a side tip may come up: it can be paid for, and no tutorial runs.
    static bool MayOffer();
    // "ready" or "none", for analytics.
    static std::string AdStatus();
    // The words on a Watch button: the key's, unless the review build wants it to say that this is an ad.
    static std::string Caption(std::string_view ownKey);

    // Spends a coupon and pays at once, or else shows a video. One of the two callbacks runs, once, unless the owner
    // ends or MediationAds::StopShowAd comes first.
    static void Watch(const Scope& owner, const std::string& offer, OnPaid onPaid, OnFailed onFailed);
    // The same for an offer that takes no coupons.
    static void WatchVideo(const Scope& owner, const std::string& offer, OnPaid onPaid, OnFailed onFailed);
};

} // namespace qb
