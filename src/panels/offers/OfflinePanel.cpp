/*
 * Shows what was earned during an absence, lets a video, a coupon, no-ads or gems multiply it, and
 * pays it when the panel closes. Init copies the OfflineData, binds the ways to multiply, and then
 * has the manager section follow either the offline manager or, in an event scene, the event
 * package. The amount is oneFold times earningType: OnManagerOwned changes the first, Multiply the
 * second, and both write the new result to the cache before they show it. OnClosing hands the
 * final amount over for payment, so whatever changes it has to run before that.
 */
#include "panels/offers/OfflinePanel.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/foundation/BigString.h"
#include "core/ports/Feedback.h"
#include "core/ports/Panels.h"
#include "economy/events/EventSceneManager.h"
#include "economy/store/IAPManager.h"
#include "engine/locale/Localization.h"
#include "engine/tween/Tweens.h"
#include "logistics/model/MapManager.h"
#include "services/analytics/AdEvents.h"
#include "services/analytics/CurrencyEvents.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/StoreEvents.h"
#include "services/notices/NoticePushManager.h"
#include "ui/skins/SwapImage.h"

namespace qb {
namespace {

constexpr std::int64_t minute = 60, hour = 60 * minute, day = 24 * hour;

// In its largest unit, and in the next one unless that is 0.
std::string AbsenceText(std::int64_t seconds)
{
    // The remainders nest, so a unit counts only what the larger one leaves. 93780 seconds are 1
    // day, 2 hours and 3 minutes, and the text gives the day and the hours. 86700 seconds are 1
    // day, 0 hours and 5 minutes, and the text gives the day alone, as minutes are not put next to
    // days. Less than a minute gives 0 minutes.
    const std::int64_t days = seconds / day, hours = seconds % day / hour, minutes = seconds % hour / minute;
    const std::string hoursText = Localization::Format("offline_income_offline_time_2", hours);
    const std::string minutesText = Localization::Format("offline_income_offline_time_1", minutes);
    if (days > 0)
        return Localization::Format("offline_income_offline_time_3", days) + (hours > 0 ? " " + hoursText : "");
    if (hours > 0)
        return hoursText + (minutes > 0 ? " " + minutesText : "");
    return minutesText;
}

} // namespace

void OfflinePanel::Init()
{
    offlineData = GetData<OfflineData>();
    oneFold = offlineData.earning;
    earningType = Plain;
    ShowAmount(oneFold);
    Hide("ClaimTag");
    SetText("Manager_Time2/Value", AbsenceText(offlineData.time));
    OnClick("ClaimButton", [this] { ClosePanel(); });

    // The free button has to be named, because the default, ClaimButton, is here the button that
    // collects the earnings as they stand and closes the panel.
    BindOffer({.name = "offlineEarnings",
               .captionKey = "offline_earnings_multiplier_2",
               .freeButton = "NoAdButton",
               .onWatch = [this] { OnWatchButtonClick(); },
               .onFree = [this] { OnNoAdButtonClick(); }});
    // A coupon pays without a video, so it enables Watch at once and makes the wait for loading
    // below needless.
    EnableWatch(VideoGate::IsVideoReady() || VideoGate::HasCoupon());
    if (!VideoGate::HasCoupon())
        TryLoading(2 * ConfigManager::GetMiscConfig().adLoadingTime);

    SetText("BuyButton/Count", std::to_string(offlineData.gems));
    OnClick("BuyButton", &OfflinePanel::OnBuyButtonClick);
    DataManager::Instance().gem.Subscribe(
        showing, [this](int gems) { Get<Button>("BuyButton").interactable = gems >= offlineData.gems; });

    OnClick("Manager_Button", &OfflinePanel::OnHire);
    Show("Manager_Button", !offlineData.hasManager);
    // An event scene has its own package in place of the offline manager, so just one of the two
    // is followed while the panel is open.
    if (SceneManager::Instance().IsEventScene())
        FollowEventPackage();
    else
        FollowManager();
    DataAnalysis::TraceEvent(
        analytics::OfflineEarningsShow{.ad_status = VideoGate::AdStatus(), .is_coupon = VideoGate::HasCoupon()});
}

void OfflinePanel::FollowManager()
{
    SetText("managerName", Localization::Get("offline_manager_icon"));
    const Reactive<bool>& manager = DataManager::Instance().offlineManager;
    manager.Subscribe(showing, [this](bool owned) {
        // As a float the division by hour keeps fractions: 5400 seconds show as 1.5 hours, while
        // 7200 show as 2, since the g format drops trailing zeros.
        const auto cap = static_cast<float>(owned ? offlineData.maxManagerTime : offlineData.maxTime);
        SetText("Desc", Localization::Get(owned ? "offline_manager_buy_desc" : "offline_earnings_desc"));
        // Index 0 is the manager picture that the layout gives to SwapImage, and -1 names no
        // picture of that list.
        Get<SwapImage>("Manager_Time1/Icon").Set(owned ? 0 : -1);
        SetText("Manager_Time1/Value",
                Localization::Format("offline_earnings_max_time_number", fmt::format("{:.4g}", cap / hour)));
        SetText("Manager_Tip",
                Localization::Format(owned ? "offline_manager_working_desc" : "offline_manager_ability_tip",
                                     offlineData.maxManagerTime / hour));
    });
    // Kept apart from the texts above because it changes money: it puts the manager's earnings in
    // place of the plain ones and saves them.
    manager.OnChange(showing, [this](bool owned) {
        if (owned)
            OnManagerOwned();
    });
}

void OfflinePanel::FollowEventPackage()
{
    SetText("Desc", Localization::Get("offline_earnings_desc"));
    SetText("Manager_Time1/Value",
            Localization::Format("offline_earnings_max_time_number", offlineData.maxTime / hour));
    SetText("managerName", Localization::Get("iap_event_package_offline_name"));
    ResetEventScene();
    // A package shows that it has been bought by its decoration.
    MapManager::Instance().DisplayInfos.added.Subscribe(showing, [this] { ResetEventScene(); });
    MapManager::Instance().DisplayInfos.removed.Subscribe(showing, [this] { ResetEventScene(); });
}

// Reads the package's state afresh, so it may run for any decoration that comes or goes. If the
// package was bought before, OnManagerOwned assigns the same managerEarning again and the amount
// does not grow twice.
void OfflinePanel::ResetEventScene()
{
    // There may be no current package. The null pointer then takes the same branch as a package
    // that has not been bought.
    const EventPackageInfo* packages = EventSceneManager::Instance().GetCurrentEventPackageInfo();
    if (packages && packages->IsBuyOffline()) {
        OnManagerOwned();
        SetText("Manager_Tip", Localization::Get("offline_manager_in_effect"));
    } else {
        const std::string key = fmt::format("iap_event_package_offline_desc_{}", EventSceneManager::ResourceId());
        SetText("Manager_Tip", Localization::Format(key, OfflineManager::eventPackageHours));
        Show("Manager_Button");
    }
}

void OfflinePanel::OnHire()
{
    if (SceneManager::Instance().IsEventScene())
        Panels::Open(PanelType::ShopPanel);
    else
        Panels::Open(PanelType::DoubleOfflinePanel, true);
    DataAnalysis::TraceEvent(analytics::OfflineIapBuyBtnTap{.is_offline_board = true});
}

void OfflinePanel::OnManagerOwned()
{
    // OnClosing takes the amount by value, so a rise after it would change the cache but not the
    // payment.
    if (IsClosed())
        return;
    Hide("Manager_Button");
    oneFold = offlineData.managerEarning;
    // Earning() keeps the factor already chosen: if oneFold goes from 100 to 250 after doubling,
    // 500 becomes pending.
    KeepPending();
    // A count still running would write amounts based on the old oneFold over the new total, so it
    // ends before ShowAmount.
    counting.Kill();
    ShowAmount(Earning());
}

void OfflinePanel::OnPaid(PaidBy how)
{
    // A reward may come so late that the gems have been quicker.
    if (earningType == Plain)
        Multiply(Doubled);
    // Stands outside the check above, so a video that was watched counts here even when gems have
    // already tripled the earnings. A coupon or a free claim does not.
    if (how == PaidBy::Video)
        IAPManager::Instance().AfterAd(true);
}

void OfflinePanel::OnWatchButtonClick()
{
    OnWatchVideo();
}

void OfflinePanel::OnNoAdButtonClick()
{
    OnPaid(PaidBy::Free);
}

void OfflinePanel::OnBuyButtonClick()
{
    // Checked again at the tap, before CheckForButton and Multiply, so that too few gems leave the
    // factor as it is. A balance equal to the price is enough, as it is for the button's state.
    if (DataManager::Instance().gem.Get() < offlineData.gems)
        return;
    OfflineManager::CheckForButton(offlineData.gems);
    Multiply(Tripled);
    DataAnalysis::TraceEvent(analytics::GemSinkSource{
        .value = offlineData.gems, .to = "offline", .to_id = "", .balance = DataManager::Instance().gem.Get()});
}

// The factor is set first, because both KeepPending and the count read it through Earning(). With
// a oneFold of 100, doubling makes 200 pending and then counts from 100 to 200.
void OfflinePanel::Multiply(EarningType type)
{
    earningType = type;
    KeepPending();
    PlayAdditionMoneyEffect(oneFold, Earning());
}

void OfflinePanel::KeepPending() const
{
    // The cache is set before the save, so that the save takes in the new amount.
    OfflineManager::SetOfflineEarnCache(Earning());
    DataManager::Instance().SaveData();
}

void OfflinePanel::PlayAdditionMoneyEffect(double begin, double end)
{
    constexpr float seconds = 0.5f;
    // Takes away the other choices, so that a second multiplier cannot be picked. ClaimButton is
    // not among them and can close the panel even during the count.
    for (const char* choice : {"Title/CloseBtn", "BuyButton", "WatchButton", "NoAdButton"})
        Hide(choice);
    SetText("ClaimTag/Text",
            Localization::Get(earningType == Doubled ? "offline_income_ad_claim_tag" : "offline_income_gem_claim_tag"));
    Show("ClaimTag");
    const auto count = [this, begin, end](float share) { ShowAmount(std::lerp(begin, end, double{share})); };
    // Kept in a member so that OnManagerOwned can stop it. The payment does not depend on it,
    // since the count only changes the text.
    counting = tween::Value(showing, 0.f, 1.f, seconds, count);
}

void OfflinePanel::ShowAmount(double amount) const
{
    SetText("Collect_Count", BigString::ToString(amount, 2));
}

void OfflinePanel::OnClosing()
{
    OfferPanel::OnClosing();
    // The callback holds the amount itself and not the panel, so it can pay after the panel has
    // gone.
    Feedback::Fly(At("Collect_Count"), FlyTarget::Gold, 1,
                  [earning = Earning()] { OfflineManager::AddOfflineEarn(earning); });
    constexpr const char* modes[] = {"normal", "adDouble", "diamondTriple"};
    // EarningType starts at 1 and the array at 0, so Tripled, which is 3, picks index 2. A new
    // type needs a name in modes at the matching place.
    DataAnalysis::TraceEvent(analytics::OfflineEarningsCollect{.valid_seconds = static_cast<int>(offlineData.validTime),
                                                               .max_seconds = static_cast<int>(offlineData.maxTime),
                                                               .collect_mode = modes[earningType - Plain]});
    NoticePushManager& notices = NoticePushManager::Instance();
    notices.SetLastOfflineTime(offlineData.time, offlineData.maxTime, offlineData.maxManagerTime,
                               offlineData.hasManager);
    notices.TryShowAskPanel(AskForRightStep::offline_time);
}

} // namespace qb
