#include "panels/offers/AdGemPanel.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/ports/Feedback.h"
#include "economy/OwedRewards.h"
#include "economy/offers/AdGemManager.h"
#include "economy/offers/OfferGems.h"
#include "economy/store/IAPManager.h"
#include "engine/locale/Localization.h"
#include "services/analytics/AdEvents.h"
#include "services/analytics/DataAnalysis.h"

#include <fmt/format.h>

namespace qb {

void AdGemPanel::Init()
{
    BindOffer({.name = "AdGem",
               .captionKey = "ui_vip_video_btn",
               .onWatch = [this] { OnClickWatch(); },
               .onFree = [this] { OnClickClaim(); },
               .onCancel = [this] { OnClickCancel(); }});
    const int limit = ConfigManager::GetMiscConfig().adGemClaimLimit;
    SetText("remainingText", Localization::Format("ad_gem_time_limit", limit - AdGemManager::AdGemShowCount(), limit));
    gemCount = AdGemManager::Instance().GetAdGem();
    SetText("Reward_Earning", std::to_string(gemCount));
    DataAnalysis::TraceEvent(
        analytics::AdGemShow{.ad_status = VideoGate::AdStatus(), .is_coupon = VideoGate::HasCoupon()});
}

void AdGemPanel::OnClickWatch()
{
    OnWatchVideo();
}

void AdGemPanel::OnClickClaim()
{
    OnPaid(PaidBy::Free);
}

void AdGemPanel::OnClickCancel()
{
    OnCancel();
}

void AdGemPanel::OnPaid(PaidBy how)
{
    constexpr float flySpeed = 0.8f;
    const bool watched = how == PaidBy::Video;
    AdGemManager::SetAdGemShowCount();
    const auto credit = [gems = gemCount, watched] {
        AddOfferGems(gems, "AdGem");
        if (watched)
            IAPManager::Instance().AfterAd(false);
    };
    const OwedPayment saved{.rewards = {fmt::format("addToGems|{}", gemCount)}, .from = "gamePlay", .fromId = "AdGem"};
    Feedback::Fly(At("Reward_Earning"), FlyTarget::Gem, static_cast<float>(gemCount), OwedRewards::Owe(saved, credit),
                  flySpeed);
    DataAnalysis::TraceEvent(analytics::AdGemClaim{.with_ads = watched, .value = gemCount});
    ClosePanel();
}

void AdGemPanel::OnClosing()
{
    OfferPanel::OnClosing();
    AdGemManager::Instance().Run(AdGemLayer::CoolDown);
}

} // namespace qb
