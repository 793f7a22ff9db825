/*
 * Shows how much boost time is left, passes claims on to AdDoubleManager, and hands out a final
 * reward once the manager counts it as earned. The lasting state is in the managers; the panel
 * keeps only isRewardActive, the phase it last drew. UpdateStatus redraws the whole panel after a
 * claim, a collection or the start of a new phase, while Update keeps just the bar and the clock
 * moving in between.
 */
#include "panels/offers/AdDoublePanel.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/SceneManager.h"
#include "core/ports/Feedback.h"
#include "core/ports/Panels.h"
#include "economy/OwedRewards.h"
#include "economy/boosters/BoosterKinds.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/offers/AdDoubleManager.h"
#include "economy/offers/OfferGems.h"
#include "economy/store/IAPManager.h"
#include "engine/locale/Localization.h"
#include "engine/tween/UiTweens.h"
#include "services/analytics/AdEvents.h"
#include "services/analytics/CardEvents.h"
#include "services/notices/NoticePushManager.h"
#include "ui/hud/Countdown.h"

#include <fmt/format.h>

namespace qb {
namespace {

constexpr std::string_view fillPath = "ColckProgressBar/Fill";

AdDoubleManager& Manager()
{
    return AdDoubleManager::Instance();
}

float ShareOfCap()
{
    // The cap counts as at least one tick, so a cap of 0 can't cause a division by zero, and the
    // share stops at 1. With 1 hour left of a 4 hour cap the bar stands at 0.25.
    const double cap = static_cast<double>(std::max<std::int64_t>(Manager().Cap().Ticks(), 1));
    return static_cast<float>(std::min(static_cast<double>(AdDoubleManager::LeftTicks()) / cap, 1.0));
}

// "4", or "1h30m".
std::string CapText()
{
    // 14400 seconds divide evenly and give "4". 5400 seconds give 1 hour with 1800 seconds over,
    // hence "1h30m". Seconds beyond a full minute are dropped.
    const std::int64_t seconds = Manager().Cap().WholeSeconds();
    const std::int64_t hours = seconds / 3600;
    return seconds % 3600 == 0 ? std::to_string(hours) : fmt::format("{}h{}m", hours, seconds % 3600 / 60);
}

} // namespace

void AdDoublePanel::Init()
{
    // A free claim skips the video and comes in through OnNoAdClaim, which leads to the same
    // OnPaid.
    BindOffer({.name = "adDouble", .captionKey = "ui_ad_booster_video_btn", .onFree = [this] { OnNoAdClaim(); }});
    OnClick("CollectButton", &AdDoublePanel::OnCollectReward);
    SetText("MaxTimeLabel", Localization::Format("ui_ads_double_max_buff_time", CapText()));
    SetText("Desc", Localization::Format("ui_ads_double_desc", Manager().Config().duration / 60));
    // The bar is put in place at once, so the tween that UpdateStatus starts has no distance to
    // cover when the panel opens.
    Get<Image>(fillPath).fillAmount = ShareOfCap();
    UpdateStatus();
    DataAnalysis::TraceEvent(
        analytics::BoostX2Show{.ad_status = VideoGate::AdStatus(), .is_coupon = VideoGate::HasCoupon()});
}

void AdDoublePanel::UpdateStatus()
{
    constexpr float fillSeconds = 0.2f;
    // This is read first because the clock, the final reward and the dots all go by it.
    isRewardActive = Manager().GetRewardActive();
    // The running tween is stopped first, or two of them would pull at the same bar.
    pTweener.Kill();
    pTweener = tween::Fill(Get<Image>(fillPath), ShareOfCap(), fillSeconds);
    ShowClock();
    ShowFinalReward();
    ShowDots();
    ShowWayToPay(VideoGate::IsFree());
    EnableWatch(VideoGate::IsVideoReady());
    TryLoading(ConfigManager::GetMiscConfig().adLoadingTime);
}

void AdDoublePanel::ShowFinalReward()
{
    const RewardItem& reward = Manager().Config().final_reward;
    // Gems show their picture and amount; a reward with another id gets the card picture and no
    // number.
    const bool isGems = reward.id == "gem";
    SetIcon("RewardImage",
            isGems ? "Quellbrook/Images/AdPopup/icon_reward_diamond" : "Quellbrook/Images/Card/container-yellow");
    SetText("RewardNumText", isGems ? fmt::format("x{}", reward.qty) : "");

    // An earned reward shows the button and its effect. While one can still be earned, the
    // description stands below, and outside that phase the time until the next reward does.
    const bool isEarned = Manager().IsRewardEarned();
    Show("CollectButton", isEarned);
    Show("RewardEffect", isEarned);
    Show("NextRewardLeftTimeText", !isRewardActive);
    Show("BottomDesc", isRewardActive && !isEarned);
    SetText("BottomDesc",
            Localization::Get(SceneManager::Instance().IsEventScene() ? "event_scene_1_ui_ads_double_count_desc"
                                                                      : "ui_ads_double_count_desc"));
}

void AdDoublePanel::ShowDots()
{
    const int watched = DataManager::Instance().adDoubleCount.Get();
    Show("NumIcons", isRewardActive);
    // The layout must hold dotCount dots, and those beyond the needed number of videos are hidden.
    // With 3 needed and 1 watched, dots 0 to 2 show, and only dot 0 has the "dot-2" picture.
    for (int index = 0; index < dotCount; ++index) {
        GameObject& dot = At("NumIcons").Child(index);
        dot.SetActive(index < Manager().Config().reward_ads_amount);
        dot.Get<Image>().SetSprite(index < watched ? "Quellbrook/Images/AdPopup/dot-2"
                                                   : "Quellbrook/Images/AdPopup/dot-1");
    }
}

void AdDoublePanel::OnNoAdClaim()
{
    OnPaid(PaidBy::Free);
}

std::string AdDoublePanel::GetTimeStr(std::int64_t seconds)
{
    return countdown::ThreeUnits(seconds);
}

void AdDoublePanel::ShowClock()
{
    const std::int64_t left = AdDoubleManager::LeftTicks();
    // Ticks are cut down to whole seconds. Once the time has run out, a plain 0 is written, so a
    // negative rest never reaches GetTimeStr.
    SetText("ClockText",
            left > 0 ? GetTimeStr(left / TimeSpan::ticksPerSecond) : "0" + Localization::Get("general_seconds"));
    if (!isRewardActive) {
        const std::string rewardLf = GetTimeStr(Manager().GetNextRewardTime().WholeSeconds());
        SetText("NextRewardLeftTimeText", Localization::Format("ui_ads_double_reward_desc", rewardLf));
    }
}

void AdDoublePanel::Update()
{
    // While the tween fills the bar, setting fillAmount here would work against it, so the clock
    // waits as well for that fifth of a second.
    if (pTweener.IsActive() || IsClosed())
        return;
    Get<Image>(fillPath).fillAmount = ShareOfCap();
    ShowClock();
    // A new reward phase can begin while the panel is open. UpdateStatus then sets isRewardActive,
    // so this redraw happens once for each change.
    if (!isRewardActive && Manager().GetRewardActive())
        UpdateStatus();
}

void AdDoublePanel::OnPaid(PaidBy how)
{
    // The manager takes the claim before the redraw, so that the bar and the dots show its result.
    Manager().WatchAdVideo();
    UpdateStatus();
    // A free claim ends here: the event and AfterAd belong to a watched video.
    if (how != PaidBy::Video)
        return;
    const int count = DataManager::Instance().adDoubleCount.Get();
    DataAnalysis::TraceEvent(
        analytics::BoostX2{.ads_amount = count, .is_final_reward = count == Manager().Config().ads_amount});
    IAPManager::Instance().AfterAd(false);
}

void AdDoublePanel::OnCollectReward()
{
    constexpr float flySpeed = 0.6f;
    // The cool-down is started and drawn before the reward is handed out, so the panel already
    // shows the new phase while the gems fly.
    AdDoubleManager::StartCoolDown();
    UpdateStatus();
    const RewardItem& reward = Manager().Config().final_reward;
    if (reward.id == "box") {
        Panels::Open(PanelType::OpenBoxDependPanel,
                     std::vector<BoosterAddToBox>{*BoosterManager::GetSingleGemBoxSingle()});
        DataAnalysis::TraceEvent(analytics::OpenGoldenCardBox{});
    } else if (reward.id == "gem") {
        // The amount is copied into the lambda, which may run after this method has returned.
        const auto credit = [gems = reward.qty] { AddOfferGems(gems, "ad"); };
        // The same payment in written form: 50 gems become "addToGems|50". Owe takes both this and
        // the credit, and what it returns goes along with the flight.
        const OwedPayment saved{
            .rewards = {fmt::format("addToGems|{}", reward.qty)}, .from = "gamePlay", .fromId = "ad"};
        Feedback::Fly(At("RewardImage"), FlyTarget::Gem, static_cast<float>(reward.qty),
                      OwedRewards::Owe(saved, credit), flySpeed);
    }
}

void AdDoublePanel::OnClosing()
{
    OfferPanel::OnClosing();
    Manager().ShowReminder.Set(false);
    // With no boost time left there is no end to give notice of, so no time is passed on and the
    // player isn't asked for permission.
    if (const std::int64_t left = AdDoubleManager::LeftTicks(); left > 0) {
        NoticePushManager::Instance().SetLastBoostEffectTime(TimeSpan::FromTicks(left));
        NoticePushManager::Instance().TryShowAskPanel(AskForRightStep::booster_ad);
    }
}

} // namespace qb
