/*
 * Decides whether a video offer can be made and settles its payment, by coupon if the player has
 * one and otherwise by a video. Watch reports the result through the caller's callbacks: at once
 * for a coupon, and from the callbacks handed to MediationAds for a video.
 */
#include "economy/offers/VideoGate.h"

#include "core/config/ConfigManager.h"
#include "core/data/DataManager.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/locale/Localization.h"
#include "services/MediationAds.h"
#include "services/analytics/AdEvents.h"
#include "services/analytics/CurrencyEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {

bool VideoGate::IsFree()
{
    return DataManager::Instance().noAd.Get() || ConfigManager::IsVerified();
}

bool VideoGate::HasCoupon()
{
    return DataManager::Instance().coupon.Get() > 0;
}

bool VideoGate::IsVideoReady()
{
    return MediationAds::Instance().adsIsReady();
}

bool VideoGate::MayOffer()
{
    // The noAd flag stands in for a loaded video, but a running tutorial blocks the offer in
    // either case.
    return (DataManager::Instance().noAd.Get() || IsVideoReady()) && !TutorialManager::Instance().IsActive;
}

std::string VideoGate::AdStatus()
{
    return IsVideoReady() ? "ready" : "none";
}

std::string VideoGate::Caption(std::string_view ownKey)
{
    return Localization::Get(ConfigManager::IsVideoVerified() ? "ui_button_show_ad" : ownKey);
}

void VideoGate::Watch(const Scope& owner, const std::string& offer, OnPaid onPaid, OnFailed onFailed)
{
    if (!HasCoupon())
        return WatchVideo(owner, offer, std::move(onPaid), std::move(onFailed));
    DataManager& data = DataManager::Instance();
    // The coupon is spent before the reward is given, and the trace comes last so that it carries
    // the reduced balance. On this path onFailed is never called.
    data.UseCoupon();
    onPaid(PaidBy::Coupon);
    DataAnalysis::TraceEvent(analytics::CouponSinkSource{.value = 1, .to = offer, .balance = data.coupon.Get()});
}

void VideoGate::WatchVideo(const Scope& owner, const std::string& offer, OnPaid onPaid, OnFailed onFailed)
{
    // The token ties the reward to the owner: if its scope has ended by the time the video
    // reports, nothing is paid or traced.
    const auto onSuccess = [alive = owner.GetToken(), offer, onPaid = std::move(onPaid)](const std::string&) {
        if (!alive.IsAlive())
            return;
        onPaid(PaidBy::Video);
        DataAnalysis::TraceEvent(analytics::AdViewSuccess{.from = offer});
    };
    // A video that fails to play may be reported as closed too.
    const auto told = std::make_shared<bool>(false);
    const auto onFailure = [alive = owner.GetToken(), offer, told, onFailed = std::move(onFailed)](const std::string&) {
        if (!alive.IsAlive() || std::exchange(*told, true))
            return;
        onFailed();
        DataAnalysis::TraceEvent(analytics::AdViewFail{.from = offer});
    };
    MediationAds::Instance().ShowVideo(onSuccess, onFailure);
}

} // namespace qb
