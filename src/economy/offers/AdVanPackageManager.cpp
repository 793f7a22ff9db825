/*
 * Alternates between a wait and a tip, driven by UpdateData, with one accumulator that measures
 * whichever of the two is under way. Nothing advances while isPause is set, and InitData sets it
 * at each load. Payment goes to VanManager and does not touch this cycle.
 */
#include "economy/offers/AdVanPackageManager.h"

#include "core/config/ConfigManager.h"
#include "core/ports/HudView.h"
#include "economy/tutorial/TutorialManager.h"
#include "logistics/model/VanManager.h"

namespace qb {

void AdVanPackageManager::InitData()
{
    adVanPackageConfig = ConfigManager::GetAdVanPackageConfig();
    isPause = true;
}

void AdVanPackageManager::UpdateData(float deltaTime)
{
    if (isPause)
        return;
    timeAcc += deltaTime;
    const auto tipTime = static_cast<float>(adVanPackageConfig.icon_last_time);
    if (isShow) {
        // With a wait of 60 and a tip of 20, the tip comes at 60, goes at 80 and is next due at
        // 140.
        if (timeAcc >= tipTime)
            ResetStatus();
    } else if (timeAcc >= static_cast<float>(adVanPackageConfig.icon_reshow_cd)) {
        // Reset even when the tip is then withheld, so the next attempt comes after another full
        // wait and not on the next update.
        timeAcc = 0;
        isShow = VanManager::Instance().AdDoubleNums() <= 0 && !TutorialManager::Instance().IsActive;
        if (isShow)
            HudView::Get().ShowAdTip(adTips::vanPackage, tipTime, {});
    }
}

void AdVanPackageManager::ResetStatus()
{
    timeAcc = 0;
    isShow = false;
    HudView::Get().HideAdTip(adTips::vanPackage);
}

void AdVanPackageManager::WatchAdVideoOver()
{
    UpdateEvt.Raise();
    VanManager::Instance().SetAdDouble(adVanPackageConfig.van_count, static_cast<float>(adVanPackageConfig.pacakges));
}

} // namespace qb
