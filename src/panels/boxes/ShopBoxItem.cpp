/*
 * Draws the shop's box tiles and opens boxes from them. InitData reads which box the tile sells,
 * wires the buttons and calls Follow, where each tile type subscribes to the managers' state.
 * Changes in that state then redraw the counts and buttons, and a tap asks BoxManager for the box
 * before the opening panel is shown. The subscriptions hang on the scope `shown`, so clearing it
 * cuts the tile off from them.
 */
#include "panels/boxes/ShopBoxItem.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/ports/Panels.h"
#include "economy/BoxManager.h"
#include "economy/boosters/BoosterKinds.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/offers/VideoGate.h"
#include "economy/store/IAPManager.h"
#include "engine/reactive/Step.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/MediationAds.h"
#include "services/analytics/CardEvents.h"
#include "services/analytics/DataAnalysis.h"
#include "services/notices/NoticePushManager.h"
#include "ui/controls/AdIcon.h"
#include "ui/hud/Countdown.h"
#include "ui/popup/PopupManager.h"

namespace qb {
namespace {

// Shared by UpdateButton and OnClickFreeButton, so that the button shown and the tap accepted
// follow one rule.
bool HasNormalBoxInHand()
{
    const BoxManager& boxes = BoxManager::Instance();
    return boxes.FreeAdBoxCount > 0 || boxes.NormalBoxCount.Get() > 0;
}

// The question waits for the box to be opened, which it would otherwise cover.
Routine AskForNotices()
{
    // A panel that is not up yet gets half a second to appear; after that, not finding it counts
    // as closed.
    co_await WaitSeconds(0.5);
    while (PopupManager::Instance()->FindPanel(PanelType::OpenBoxDependPanel))
        co_await NextFrame();
    NoticePushManager::Instance().TryShowAskPanel(AskForRightStep::ad_box);
}

} // namespace

void ShopBoxItem::InitData(const std::string& param)
{
    // Drops the subscriptions of an earlier call, or a tile set up twice would answer each tap
    // twice.
    shown.Clear();
    boosterBox = BoosterManager::FromString<BoosterAddToBox>(param);
    // Text for another kind of booster leaves the pointer null. It stops here, since PlayOpening
    // and the details button dereference it later.
    if (!boosterBox)
        throw std::invalid_argument("a box tile cannot sell \"" + param + "\"");

    const GameObject& tile = GetObject();
    Show("DetailsButton", ConfigManager::GetMiscConfig().boxProbabilitySwitch);
    tile.Get<Button>("FreeButton").onClick.Subscribe(shown, [this] { OnClickFreeButton(); });
    CostButton().onClick.Subscribe(shown, [this] { OnClickCostButton(); });
    tile.Get<Button>("DetailsButton").onClick.Subscribe(shown, [this] { OnClickDetailsButton(); });
    Follow();
}

void ShopBoxItem::OnClickDetailsButton() const
{
    Panels::Open(PanelType::BoxDetailsPanel, boosterBox->boxType);
}

void ShopBoxItem::ShowOwned(int count) const
{
    Show("Owned", count > 0);
    GetObject().Get<Text>("Owned/Text").SetText(std::to_string(count));
}

Button& ShopBoxItem::CostButton() const
{
    return GetObject().Get<Button>("CostButton");
}

void ShopBoxItem::PlayOpening() const
{
    Panels::Open(PanelType::OpenBoxDependPanel, std::vector{*boosterBox});
}

void ShopBoxItemNormal::Follow()
{
    constexpr int secondsPerDay = 86400;
    BoxManager& boxes = BoxManager::Instance();
    GetObject().Get<Text>("CostButton/Text").SetText(VideoGate::Caption("box_shop_ui_ad_box_btn_get"));
    // The two flags serve only as triggers: UpdateButton reads the state again for itself, and
    // just the count is used from the arguments.
    const auto refresh = [this](bool, int owned, bool) {
        ShowOwned(owned);
        UpdateButton();
    };
    CombineLatest(shown, refresh, boxes.HasAdBox, boxes.NormalBoxCount, DataManager::Instance().noAd);
    MediationAds::Instance().OnAdReadyEvent.Subscribe(shown, [this] { UpdateButton(); });
    boxes.AdBoxLeftTime.Subscribe(shown, [this](std::int64_t seconds) {
        GetObject().Get<Text>("Timer/Text").SetText(countdown::HoursMinutesSeconds(seconds % secondsPerDay));
    });
}

void ShopBoxItemNormal::UpdateButton() const
{
    BoxManager& boxes = BoxManager::Instance();
    // The first match wins, so the order is the rule: a box in hand is offered even when the day's
    // limit is reached, the limit hides the timer, and the free offer comes before the video. One
    // part is visible at a time.
    const std::string_view state = HasNormalBoxInHand()       ? "FreeButton"
                                   : boxes.NoMoreDailyAdBox() ? "LimitText"
                                   : !boxes.HasAdBox.Get()    ? "Timer"
                                   : VideoGate::IsFree()      ? "FreeButton"
                                                              : "CostButton";
    for (const std::string_view part : {"FreeButton", "CostButton", "Timer", "LimitText"})
        Show(part, part == state);
    CostButton().interactable = VideoGate::IsVideoReady();
    GetObject().Get<AdIcon>("CostButton/AdIcon").UpdateStatus();
}

void ShopBoxItemNormal::OnClickFreeButton()
{
    // FreeButton stands for two states, a box in hand or a free offer. OpenBox comes last in the
    // test, so it is not called when neither holds.
    if (!(HasNormalBoxInHand() || VideoGate::IsFree()) || !BoxManager::Instance().OpenBox(BoxType::Normal))
        return;
    UpdateButton();
    PlayOpening();
    DataAnalysis::TraceEvent(analytics::OpenNormalCardBox{.id = 1, .number = 0});
    NoticePushManager::Instance().NotificationMessageByConfig(NoticePushChannel::ad_box_refresh,
                                                              NoticePushManager::SecondsToNextDay());
}

void ShopBoxItemNormal::OnClickCostButton()
{
    // Blocks a second tap while the video is under way; UpdateButton sets the flag afresh from
    // VideoGate.
    CostButton().interactable = false;
    VideoGate::Watch(
        *this, "normalCardBox", [this](PaidBy) { OnWatchADSuccess(); }, [this] { UpdateButton(); });
}

void ShopBoxItemNormal::OnWatchADSuccess()
{
    BoxManager& boxes = BoxManager::Instance();
    if (!boxes.OpenBox(BoxType::Normal))
        return;
    UpdateButton();
    PlayOpening();
    // Started after PlayOpening, because the routine waits on the panel which that call opens.
    Start(*this, AskForNotices());
    DataAnalysis::TraceEvent(
        analytics::OpenNormalCardBox{.id = 2, .number = static_cast<int>(boxes.DailyAdBoxCount())});
    IAPManager::Instance().AfterAd(true);
    NoticePushManager::Instance().NotificationMessageByConfig(NoticePushChannel::ad_box_cd, boxes.AdBoxLeftTime.Get());
}

void ShopBoxItemGem::Follow()
{
    BoxManager& boxes = BoxManager::Instance();
    // Read once and captured, so the label and the test against the gems agree until InitData runs
    // again.
    const int price = boxes.GemPrice();
    GetObject().Get<Text>("CostButton/Text").SetText(std::to_string(price));
    DataManager::Instance().gem.Subscribe(shown,
                                          [this, price](int gems) { CostButton().interactable = gems >= price; });
    boxes.GemBoxCount.Subscribe(shown, [this](int owned) {
        ShowOwned(owned);
        Show("FreeButton", owned > 0);
        Show("CostButton", owned <= 0);
    });
}

// Serves both buttons, as OnClickCostButton comes here too. OpenBox is told only the kind of box,
// and a false result ends the tap without a panel or an event.
void ShopBoxItemGem::OnClickFreeButton()
{
    if (!BoxManager::Instance().OpenBox(BoxType::Gem))
        return;
    PlayOpening();
    DataAnalysis::TraceEvent(analytics::OpenGoldenCardBox{});
}

} // namespace qb
