/*
 * Runs one spin of the prize wheel, from the offer to the prize panel. Init puts the group's
 * prizes on the wheel and has a timer redraw the spins left and the time to the next refresh. Once
 * the spin is paid for, OnPaid draws the prize, starts the wheel and opens the prize panel after a
 * delay.
 */
#include "panels/offers/AdDialPanel.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "economy/offers/AdDialManager.h"
#include "economy/store/IAPManager.h"
#include "engine/reactive/Timer.h"
#include "panels/offers/LuckyWheel.h"
#include "services/analytics/AdEvents.h"
#include "services/analytics/DataAnalysis.h"
#include "ui/hud/Countdown.h"
#include "ui/popup/PopupManager.h"

namespace qb {

void AdDialPanel::Init()
{
    // About 0.18 seconds, so the countdown is redrawn some five times a second and no second is
    // skipped.
    constexpr double refreshSeconds = 11 / 60.0;
    rewardGroupId = GetData<int>();
    Get<LuckyWheel>("Wheel").SetPrizes(ConfigManager::GetLuckySpinConfigsByGroup(rewardGroupId));

    BindOffer({.name = "spinWheel"});
    EnableWatch(VideoGate::IsVideoReady());
    ShowWayToPay(VideoGate::IsFree() || !DataManager::Instance().HasDial());
    OnClick("Title/CloseBtn", &AdDialPanel::SendCloseAnalysis);
    DataAnalysis::TraceEvent(
        analytics::AdSpinWheelShow{.ad_status = VideoGate::AdStatus(), .is_coupon = VideoGate::HasCoupon()});

    UpdateView();
    Timer::Every(showing, refreshSeconds, [this] { UpdateView(); });
}

void AdDialPanel::UpdateView() const
{
    const int limit = ConfigManager::GetMiscConfig().luckySpinClaimLimit;
    SetText("textTimesLeft", fmt::format("{}/{}", AdDialManager::SpinLeftTime(), limit));
    SetText("textTimeRefresh", GetTimeStr(AdDialManager::NextRefreshTime().WholeSeconds()));
}

std::string AdDialPanel::GetTimeStr(std::int64_t seconds)
{
    return countdown::ThreeUnits(seconds);
}

void AdDialPanel::SendCloseAnalysis()
{
    DataAnalysis::TraceEvent(analytics::AdSpinWheelClaim{.rewards = ""});
}

void AdDialPanel::OnWatchVideo()
{
    // The tap is counted before the base class acts, so an ad that becomes ready from then on is
    // already ignored by OnAdReadyEvent.
    ++watchTime;
    OfferPanel::OnWatchVideo();
}

void AdDialPanel::OnAdReadyEvent()
{
    if (watchTime == 0)
        OfferPanel::OnAdReadyEvent();
}

void AdDialPanel::OnPaid(PaidBy how)
{
    constexpr double secondsToPrize = 4;
    if (how == PaidBy::Video)
        IAPManager::Instance().AfterAd(true);
    // Neither a second claim nor the close button may cut in while the wheel turns.
    Get<Button>("ClaimButton").interactable = false;
    Hide("Title/CloseBtn");

    // The prize is settled here, and the wheel only plays towards it.
    const int awardId = AdDialManager::Instance().Spin(rewardGroupId);
    randAwardId = awardId;
    UpdateView();
    Get<LuckyWheel>("Wheel").PlaySpinAnime(awardId);
    // The timer belongs to the PopupManager, so it outlasts this panel. The lambda therefore holds
    // a Ref, which it tests, and its own copy of awardId.
    Timer::After(*PopupManager::Instance(), secondsToPrize, [panel = Ref<Panel>(*this), awardId] {
        if (panel)
            panel->ClosePanel();
        PopupManager::Instance()->OpenPanel(PanelType::DialAwardPanel, awardId);
    });
}

void AdDialPanel::OnClosing()
{
    OfferPanel::OnClosing();
    if (randAwardId < 0)
        AdDialManager::Instance().NextStep();
}

} // namespace qb
