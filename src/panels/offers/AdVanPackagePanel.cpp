#include "panels/offers/AdVanPackagePanel.h"

#include "core/config/ConfigManager.h"
#include "economy/offers/AdVanPackageManager.h"
#include "economy/store/IAPManager.h"
#include "engine/locale/Localization.h"

namespace qb {

void AdVanPackagePanel::Init()
{
    AdVanPackageManager& manager = AdVanPackageManager::Instance();
    manager.isPause = true;
    manager.ResetStatus();
    BindOffer({.name = "AdVanPackage", .freeButton = {}});

    const AdVanPackageConfig config = ConfigManager::GetAdVanPackageConfig();
    SetText("Reward_Earning", Localization::Format("ui_ads_package_earnings_detail", config.pacakges));
    SetText("TextRewardDesc", Localization::Format("ui_ads_package_desc", config.van_count, config.pacakges));
}

void AdVanPackagePanel::OnWatchVideo()
{
    EnableWatch(false);
    VideoGate::WatchVideo(
        *this, offer.name, [this](PaidBy how) { OnVideoSuccess(how); }, [this] { OnVideoFailure(); });
}

void AdVanPackagePanel::OnPaid(PaidBy)
{
    AdVanPackageManager::Instance().WatchAdVideo();
    ClosePanel();
    IAPManager::Instance().AfterAd(false);
}

void AdVanPackagePanel::OnNoAdCollect()
{
    EnableWatch(VideoGate::IsVideoReady());
}

void AdVanPackagePanel::OnDestroyPanel()
{
    AdVanPackageManager::Instance().isPause = false;
}

} // namespace qb
