#pragma once

#include "economy/offers/VideoGate.h"
#include "ui/popup/Panel.h"

namespace qb {

// The base of a panel that gives a reward for a video. It works "WatchButton" through the VideoGate, the button that
// claims for free in its place, and "CancelButton" if there is one; OfferButtons lays them out. A subclass calls
// BindOffer from Init and pays in OnPaid. A video's result no longer reaches a panel that has begun to close.
class OfferPanel : public Panel {
public:
    void OnOverlayClick() override { ClosePanel(); }

protected:
    struct Offer {
        // In analytics.
        std::string name;
        // With none the Watch button keeps the words of its layout.
        std::string_view captionKey;
        // Empty for an offer that is never free.
        std::string_view freeButton = "ClaimButton";
        // A panel's own actions for its buttons, in place of OnWatchVideo, OnPaid(PaidBy::Free) and OnCancel.
        std::function<void()> onWatch;
        std::function<void()> onFree;
        std::function<void()> onCancel;
    };

    void BindOffer(Offer bound);
    // Shows the free button, or else Watch and Cancel. BindOffer has done so by VideoGate::IsFree.
    void ShowWayToPay(bool isFree);
    void EnableWatch(bool enabled) { Get<Button>("WatchButton").interactable = enabled; }
    // While no video has loaded, a spinner stands in for the Watch button's icon, for so many seconds at most.
    void TryLoading(int seconds);

    virtual void OnPaid(PaidBy how) = 0;
    // A video, or a coupon in its place, has paid for the offer.
    virtual void OnVideoSuccess(PaidBy how) { OnPaid(how); }
    virtual void OnVideoFailure() { ClosePanel(); }
    virtual void OnCancel() { ClosePanel(); }
    // Watch cannot be tapped again until something enables it.
    virtual void OnWatchVideo();
    // Has Watch follow whether a video is ready.
    virtual void OnAdReadyEvent();
    // Overrides call this too.
    void OnClosing() override;

    Offer offer;

private:
    void ShowSpinner(bool shown);

    Subscription loading;
};

} // namespace qb
