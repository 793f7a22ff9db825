#include "panels/offers/OfferPanel.h"

#include "engine/reactive/Timer.h"
#include "services/MediationAds.h"

namespace qb {

void OfferPanel::BindOffer(Offer bound)
{
    // An offer that can be taken again and again is still taken once by a double tap.
    constexpr double doubleTapSeconds = 0.3;
    offer = std::move(bound);
    if (!offer.captionKey.empty())
        SetText("WatchButton/Text", VideoGate::Caption(offer.captionKey));
    OnClick("WatchButton",
            ThrottleFirst(doubleTapSeconds, [this] { offer.onWatch ? offer.onWatch() : OnWatchVideo(); }));
    if (GetObject().Find("CancelButton"))
        OnClick("CancelButton", [this] { offer.onCancel ? offer.onCancel() : OnCancel(); });
    if (!offer.freeButton.empty()) {
        OnClick(offer.freeButton,
                ThrottleFirst(doubleTapSeconds, [this] { offer.onFree ? offer.onFree() : OnPaid(PaidBy::Free); }));
        ShowWayToPay(VideoGate::IsFree());
    }
    MediationAds::Instance().OnAdReadyEvent.Subscribe(showing, [this] {
        if (!IsClosed() && At("WatchButton").IsActiveSelf())
            OnAdReadyEvent();
    });
}

void OfferPanel::ShowWayToPay(bool isFree)
{
    Show(offer.freeButton, isFree);
    Show("WatchButton", !isFree);
    if (GameObject* cancel = GetObject().Find("CancelButton"))
        cancel->SetActive(!isFree);
}

void OfferPanel::OnWatchVideo()
{
    EnableWatch(false);
    VideoGate::Watch(
        *this, offer.name, [this](PaidBy how) { OnVideoSuccess(how); }, [this] { OnVideoFailure(); });
}

void OfferPanel::OnAdReadyEvent()
{
    EnableWatch(VideoGate::IsVideoReady());
}

void OfferPanel::OnClosing()
{
    MediationAds::Instance().StopShowAd();
}

void OfferPanel::TryLoading(int seconds)
{
    constexpr double checkSeconds = 0.5;
    loading.Dispose();
    if (!MediationAds::Instance().IsLoading())
        MediationAds::Instance().CreateRewardVideo();
    ShowSpinner(!VideoGate::IsVideoReady());
    loading = Timer::Every(showing, checkSeconds, [this, left = double(seconds)]() mutable {
        left -= checkSeconds;
        if (left <= 0 || VideoGate::IsVideoReady() || !MediationAds::Instance().IsLoading()) {
            ShowSpinner(false);
            loading.Dispose();
        }
    });
}

void OfferPanel::ShowSpinner(bool shown)
{
    Show("WatchButton/Loading", shown);
    Show("WatchButton/Icon", !shown);
}

} // namespace qb
