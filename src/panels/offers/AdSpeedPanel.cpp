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

struct Wording {
    const char* offerName;
    const char* title;
    const char* desc;
    const char* earning;
    const char* icon;
};

constexpr std::array<Wording, AdSpeedUpManager::OfferCount> wordings{{
    {"vanCargo", "ui_ads_package_title", "ui_ads_package_desc", "ui_ads_package_earnings_detail", "icon_random_urgent"},
    {"SortingSpeed", "ui_ads_conveyor_title", "ui_ads_conveyor_desc", "ui_ads_conveyor_earnings_detail",
     "icon_random_machine"},
    {"PackingSpeed", "ui_ads_packing_machine_title", "ui_ads_packing_machine_desc",
     "ui_ads_packagepacking_machine_earnings_detail", "icon_random_speed"},
}};

} // namespace

void AdSpeedPanel::Init()
{
    awardIndex = GetData<int>();
    BindOffer({.name = wordings.at(awardIndex).offerName, .captionKey = "ui_vip_video_btn"});
    EnableWatch(VideoGate::IsVideoReady());
    DataAnalysis::TraceEvent(analytics::AdSpeedShow{
        .ad_status = VideoGate::AdStatus(), .iconIndex = awardIndex, .is_coupon = VideoGate::HasCoupon()});
    ShowAwardDesc();
}

void AdSpeedPanel::ShowAwardDesc()
{
    const Wording& wording = wordings[awardIndex];
    const AdSpeedUpManager::Terms terms = AdSpeedUpManager::TermsOf(awardIndex);
    const bool isCargo = awardIndex == AdSpeedUpManager::VanCargo;
    const int extent = isCargo ? ConfigManager::GetMiscConfig().adVanCargoVansCount : terms.effectTime;
    SetText("Title/Text", Localization::Get(wording.title));
    SetIcon("IconAwardType", SceneImagePath("AdSpeedUp/") + wording.icon);
    SetText("Reward_Earning", Localization::Format(wording.earning, terms.factor));
    SetText("TextRewardDesc", Localization::Format(wording.desc, extent, terms.factor));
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
