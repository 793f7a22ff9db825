#include "panels/offers/AdSpeedPanel.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "economy/offers/AdSpeedUpManager.h"
#include "economy/store/IAPManager.h"
#include "engine/locale/Localization.h"
#include "services/analytics/AdEvents.h"
#include "services/analytics/DataAnalysis.h"
#include "ui/hud/SceneImagePath.h"

namespace qb {
namespace {

} // namespace

std::string AdSpeedPanel::GetFromTypeStr(int index)
{
    constexpr std::array<const char*, AdSpeedUpManager::OfferCount> offerNames{"vanCargo", "SortingSpeed",
                                                                               "PackingSpeed"};
    return index >= 0 && index < std::ssize(offerNames) ? offerNames[static_cast<std::size_t>(index)] : "";
}

void AdSpeedPanel::Init()
{
    awardIndex = GetData<int>();
    BindOffer({.name = GetFromTypeStr(awardIndex), .captionKey = "ui_vip_video_btn"});
    EnableWatch(VideoGate::IsVideoReady());
    DataAnalysis::TraceEvent(analytics::AdSpeedShow{
        .ad_status = VideoGate::AdStatus(), .iconIndex = awardIndex, .is_coupon = VideoGate::HasCoupon()});
    ShowAwardDesc();
}

void AdSpeedPanel::ShowAwardDesc()
{
    const AdSpeedUpManager::Terms terms = AdSpeedUpManager::TermsOf(awardIndex);
    const bool isCargo = awardIndex == AdSpeedUpManager::VanCargo;
    const int extent = isCargo ? ConfigManager::GetMiscConfig().adVanCargoVansCount : terms.effectTime;
    using Offers = AdSpeedUpManager;
    SetText("Title/Text", Localization::Get(Offers::titleList[awardIndex]));
    SetIcon("IconAwardType", SceneImagePath("AdSpeedUp/") + Offers::iconList[awardIndex]);
    SetText("Reward_Earning", Localization::Format(Offers::earningList[awardIndex], terms.factor));
    SetText("TextRewardDesc", Localization::Format(Offers::descList[awardIndex], extent, terms.factor));
    Show("Reward_PackIcon", isCargo);
    Show("Reward_TimeIcon", !isCargo);
}

void AdSpeedPanel::OnPaid(PaidBy how)
{
    isVideoSuccess = true;
    AdSpeedUpManager::Instance().GetAdSpeedAward(awardIndex);
    if (how == PaidBy::Video)
        IAPManager::Instance().AfterAd(false);
    DataAnalysis::TraceEvent(analytics::AdSpeedClaim{.with_ads = true, .iconIndex = awardIndex});
    ClosePanel();
}

void AdSpeedPanel::OnCancel()
{
    ClosePanel();
    DataAnalysis::TraceEvent(analytics::AdSpeedClaim{.with_ads = false, .iconIndex = awardIndex});
}

void AdSpeedPanel::OnClosing()
{
    OfferPanel::OnClosing();
    AdSpeedUpManager::Instance().NextStep(awardIndex, isVideoSuccess);
}

} // namespace qb
