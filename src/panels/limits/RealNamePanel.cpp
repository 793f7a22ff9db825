/*
 * Fills the window from the configuration, swaps its buttons once the registration is done, and
 * settles reward and answer as it closes. isBind joins the steps: the SDK's callback sets it, the
 * subscription shows the matching button, and OnClosing reads it.
 */
#include "panels/limits/RealNamePanel.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "economy/boosters/BoosterKinds.h"
#include "economy/boosters/BoosterManager.h"
#include "panels/mail/EMailRewardItem.h"
#include "services/SDKManager.h"

namespace qb {

void RealNamePanel::Init()
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    idCardIdentifyForce = misc.idCardIdentifyForce;
    Show("Title/CloseBtn", idCardIdentifyForce == 0);

    boosterAddToGems = BoosterManager::FromString<BoosterAddToGems>(misc.idCardIdentifyReward);
    Show("RewardItem", boosterAddToGems != nullptr);
    if (boosterAddToGems)
        Get<EMailRewardItem>("RewardItem").SetAwards(*boosterAddToGems);

    isBind.Set(false);
    isBind.Subscribe(showing, [this](bool bound) {
        Show("RecommendButton", !bound);
        Show("RewardButton", bound);
    });
    OnClick("RecommendButton", &RealNamePanel::OnClickRecommend);
    OnClick("RewardButton", &Panel::ClosePanel);
}

void RealNamePanel::OnClickRecommend()
{
    // The answer may come after the panel is gone, so the callback holds a Ref and tests it first.
    SDKManager::BindIdCard([panel = Ref(*this)] {
        if (panel)
            panel->isBind.Set(true);
    });
}

void RealNamePanel::OnClosing()
{
    // The reward is paid on closing, not by the button, so it depends only on the registration and
    // a readable reward.
    if (isBind.Get() && boosterAddToGems)
        BoosterManager::TakeEffect(*boosterAddToGems);
    if (resultFunc)
        resultFunc(isBind.Get() || idCardIdentifyForce == 0);
}

} // namespace qb
