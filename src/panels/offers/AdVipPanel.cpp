#include "panels/offers/AdVipPanel.h"

#include "core/data/DataHelper.h"
#include "core/foundation/BigString.h"
#include "core/ports/Feedback.h"
#include "core/ports/Sounds.h"
#include "economy/OwedRewards.h"
#include "economy/offers/OfferGems.h"
#include "economy/offers/VipActorManager.h"
#include "economy/store/IAPManager.h"
#include "engine/ui/Text.h"
#include "services/analytics/AdEvents.h"

#include <fmt/format.h>

namespace qb {

void AdVipPanel::Init()
{
    BindOffer({.name = "VIPinvestment", .captionKey = "ui_vip_video_btn"});
    EnableWatch(VideoGate::IsVideoReady());

    const VipActorManager& vip = VipActorManager::Instance();
    gemReward = vip.ProducTime <= 0;
    gemCount = vip.GemCount;
    moneyCount = vip.ProducTime * DataHelper::Instance().GetProductPerSecond();
    rewardType = gemReward ? 1 : vip.Probability + 2;

    Show("Reward_GemIcon", gemReward);
    Show("Reward_MoneyIcon", !gemReward);
    SetText("Reward_Earning", gemReward ? std::to_string(gemCount) : BigString::ToString(moneyCount));
    Get<Text>("Greeting/Text").SetKey(gemReward ? "vip_greeting_gems" : "vip_greeting_gold");
    DataAnalysis::TraceEvent(
        analytics::VIPInvestmentShow{.ad_status = VideoGate::AdStatus(), .is_coupon = VideoGate::HasCoupon()});
}

void AdVipPanel::OnWatchVideo()
{
    VipActorManager::Instance().EscapeCount = 0;
    OfferPanel::OnWatchVideo();
}

void AdVipPanel::OnPaid(PaidBy how)
{
    constexpr float flySpeed = 0.8f;
    ++DataManager::Instance().mainUserData->vip_day_count;
    Sounds::Play(gemReward ? "sound_add_many_gems" : "sound_add_much_cash");
    const auto credit = [isGems = gemReward, gems = gemCount, gold = moneyCount, how] {
        if (isGems) {
            AddOfferGems(gems, "vip");
        } else {
            DataManager::Instance().AddGold(gold);
            DataManager::Instance().SaveData();
        }
        if (how == PaidBy::Video)
            IAPManager::Instance().AfterAd(false);
    };
    const std::string reward =
        gemReward ? fmt::format("addToGems|{}", gemCount) : fmt::format("addGold|{}", BigDouble(moneyCount).ToString());
    Feedback::Fly(At("Reward_Earning"), gemReward ? FlyTarget::Gem : FlyTarget::Gold, static_cast<float>(gemCount),
                  OwedRewards::Owe({.rewards = {reward}, .from = "gamePlay", .fromId = "vip"}, credit), flySpeed);
    DataAnalysis::TraceEvent(analytics::VIPInvestmentClaim{.reward_type = rewardType, .with_ads = true});
    ClosePanel();
}

void AdVipPanel::OnCancel()
{
    ++VipActorManager::Instance().EscapeCount;
    ClosePanel();
    DataAnalysis::TraceEvent(analytics::VIPInvestmentClaim{.reward_type = rewardType, .with_ads = false});
}

void AdVipPanel::OnClosing()
{
    OfferPanel::OnClosing();
    VipActorManager::Instance().NextRound();
}

} // namespace qb
