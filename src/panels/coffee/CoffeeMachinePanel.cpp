/*
 * Runs the coffee machine's sheet. Init wires the three buttons and has UpdateStatus redraw the
 * sheet whenever the buff's state or the readiness of an ad changes; the handlers change the
 * machine or open a sub-panel, and closing that panel redraws as well. The bean counter goes its
 * own way: shownBeans is the number on display and may lag behind the beans held, so that
 * PlayAddBeans can count a win up once the game has closed. StopAddBeans brings the two together
 * again, and runs before anything that would disturb the count.
 */
#include "panels/coffee/CoffeeMachinePanel.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/foundation/Utils.h"
#include "core/ports/Feedback.h"
#include "core/ports/MapView.h"
#include "economy/coffee/CoffeeMachineManager.h"
#include "economy/offers/VideoGate.h"
#include "engine/locale/Localization.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/UiTweens.h"
#include "logistics/model/GeneratorManager.h"
#include "panels/coffee/CoffeeGamePanel.h"
#include "services/MediationAds.h"
#include "services/analytics/CoffeeEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {
namespace {

CoffeeMachineManager& Machine()
{
    return CoffeeMachineManager::Instance();
}

bool IsPermanent()
{
    return DataManager::Instance().coffeeBuff.Get();
}

// With a daily limit of 3, counts of 0, 1 and 2 still leave a free game, and 3 does not.
bool HasFreeGame()
{
    return CoffeeMachineManager::GetFreeGameNums() < ConfigManager::GetMiscConfig().freeCoffeeBeansDailyTimes;
}

} // namespace

void CoffeeMachinePanel::Init()
{
    // Comes before anything is drawn, so that the sheet starts from the machine's present state.
    Machine().UpdateState();
    MapView::Get().FocusMapItem("CoffeeMachine", GetFocusPos());
    OnClick("Make/MakeButton", &CoffeeMachinePanel::OnClickMakeFun);
    OnClick("Game/GameButton", &CoffeeMachinePanel::OnClickGameFun);
    OnClick("Buy/BuyButton", &CoffeeMachinePanel::OnBuyFun);
    // Sets shownBeans to the beans held. UpdateStatus redraws shownBeans as it finds it, so
    // without this the counter would start from 0 or from an old showing.
    StopAddBeans();
    Machine().ActiveState.Subscribe(showing, [this] { UpdateStatus(); });
    MediationAds::Instance().OnAdReadyEvent.Subscribe(showing, [this] { UpdateStatus(); });

    // Reads the flag and clears it in one step, so the hand appears once for each time the guide
    // is raised.
    if (std::exchange(Machine().IsGuide, false)) {
        MapView::Get().CancelArrowMapItem();
        tutorialHand = Instantiate(Prefab::Load("Quellbrook/Prefabs/UI/ArrowHand"), &At("Make/MakeButton/HandPos"));
    }
    if (Machine().isShowTip)
        Machine().HideTip();
}

void CoffeeMachinePanel::UpdateStatus()
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    const bool isActive = Machine().ActiveState.Get();
    Show("Buff/Icon", isActive);
    Show("Buff/IdleIcon", !isActive);
    SetText("Buff/Value", isActive ? fmt::format(" x{}", misc.coffeeEffect) : Localization::Get("coffee_no_effect"));
    SetText("Machines/Value", std::to_string(GeneratorManager::Instance().GetMaxGeneratorId()));
    SetText("Make/Desc", Localization::Format("coffee_making_desc", misc.coffeeEffect, misc.coffeeTimeLimited / 60,
                                              CoffeeMachineManager::BrewCost()));
    Show("Make/ActiveImage", isActive);
    Show("Game/ActiveImage", IsPermanent());
    Show("Buy/ActiveImage", IsPermanent());
    Get<Button>("Buy/BuyButton").interactable = !IsPermanent();
    SetText("Buy/BuyButton/Text", Localization::Get(IsPermanent() ? "coffee_button_active" : "coffee_button_buy"));
    // Redraws the number on display, not the beans held: the text may have to change to a dash,
    // but a count that is under way must not jump to its end.
    ShowBeans(shownBeans);
    UpdateBrewing();
    UpdateGameButton();

    // UpdateStatus runs many times in one showing. Dropping the old timer first keeps a single one
    // alive, and a permanent or idle buff has none.
    timeId.Dispose();
    if (IsPermanent() || !isActive)
        return SetText("TimeLeft/Value", IsPermanent() ? Localization::Get("coffee_button_unlimited") : "-");
    timeId = Timer::Every(showing, 1, [this] { UpdateLeftTime(); });
    // Fills in the time at once instead of leaving the old text for the first second. If the buff
    // turns out to be over, the change of ActiveState leads back into UpdateStatus, which drops
    // the timer.
    UpdateLeftTime();
}

void CoffeeMachinePanel::UpdateLeftTime()
{
    const std::int64_t left = CoffeeMachineManager::GetCoffeeBuffLeftTime();
    if (left > 0)
        SetText("TimeLeft/Value", Utils::GetTimeFormatByTimeSpan(TimeSpan::FromSeconds(static_cast<double>(left))));
    else // After a pause, the machine's own timer is behind the server's clock.
        Machine().UpdateState();
}

void CoffeeMachinePanel::UpdateBrewing()
{
    const bool isActive = Machine().ActiveState.Get();
    const bool isBrewing = Machine().IsBrewing();
    Get<Button>("Make/MakeButton").interactable = !isActive && !isBrewing;
    SetText("Make/MakeButton/Text", Localization::Get(isActive ? "coffee_button_active" : "coffee_button_make"));
    Show("Make/Desc", !isBrewing);
    Show("Make/MakeProgress", isBrewing);
    // A redraw in the middle of a brew replaces the running tween, so two never pull at the same
    // bar.
    progressTweener.Kill();
    if (!isBrewing)
        return;
    auto& fill = Get<Image>("Make/MakeProgress/Fill");
    fill.fillAmount = Machine().BrewProgress();
    // The tween gets just the time that is left: at a progress of 0.25, three quarters of
    // brewSeconds. Linear easing keeps the bar level with the brew, even when the sheet is opened
    // halfway through.
    progressTweener = tween::Fill(fill, 1, (1 - fill.fillAmount) * CoffeeMachineManager::brewSeconds, Ease::Linear);
}

void CoffeeMachinePanel::UpdateGameButton()
{
    const bool isFree = HasFreeGame() && !IsPermanent();
    // A video is asked for when the buff is not permanent, no free game is left and noAd is not
    // set. Only then does the button wait for a video to be ready, which is why Init listens to
    // OnAdReadyEvent.
    const bool needsVideo = !isFree && !IsPermanent() && !DataManager::Instance().noAd.Get();
    const char* caption = isFree ? "coffee_button_free_beans" : "coffee_button_ad_beans";
    SetText("Game/GameButton/Text", Localization::Get(IsPermanent() ? "coffee_button_active" : caption));
    Show("Game/GameButton/FreeGameNumText", isFree);
    SetText("Game/GameButton/FreeGameNumText", fmt::format("({}/{})", CoffeeMachineManager::GetFreeGameNums(),
                                                           ConfigManager::GetMiscConfig().freeCoffeeBeansDailyTimes));
    Show("Game/GameButton/GameButtonAdIcon", needsVideo);
    Get<Button>("Game/GameButton").interactable = needsVideo ? VideoGate::IsVideoReady() : !IsPermanent();
}

void CoffeeMachinePanel::ShowBeans(int beans)
{
    // Kept even while a dash is shown, since the next flight counts up from here.
    shownBeans = beans;
    SetText("Beans/Text", IsPermanent() ? "-" : std::to_string(beans));
}

void CoffeeMachinePanel::OnClickMakeFun()
{
    RemoveHand();
    if (!Machine().MakeCoffee())
        Feedback::Toast(Localization::Get("coffee_game_not_enough"));
    // A flight fixes its goal when it starts, so one left running would count on to the beans held
    // before the brew. The counter is set to what is held now, whether or not the brew began.
    StopAddBeans();
    UpdateBrewing();
}

void CoffeeMachinePanel::OnClickGameFun()
{
    RemoveHand();
    if (HasFreeGame() || DataManager::Instance().noAd.Get()) {
        StartGame();
        return DataAnalysis::TraceEvent(analytics::PlayCoffeeGameBtn{.is_free = true});
    }
    // Blocks a second tap while the video is being arranged. UpdateStatus decides afresh whether
    // the button is live, either from the last callback below or when the game closes.
    Get<Button>("Game/GameButton").interactable = false;
    if (!VideoGate::HasCoupon()) {
        DataAnalysis::TraceEvent(analytics::PlayCoffeeGame{});
        DataAnalysis::TraceEvent(analytics::PlayCoffeeGameBtn{.is_free = false});
    }
    VideoGate::Watch(
        *this, "PlayCoffeeGame", [this](PaidBy) { StartGame(); }, [this] { UpdateStatus(); });
}

void CoffeeMachinePanel::StartGame()
{
    // Ends the flight of an earlier win, so the next one counts up from the beans held before this
    // game.
    StopAddBeans();
    OpenSubPanel(PanelType::CoffeeGamePanel);
    CoffeeMachineManager::PlayGame();
}

void CoffeeMachinePanel::OnBuyFun()
{
    RemoveHand();
    OpenSubPanel(PanelType::CoffeeBuffPackagePanel);
}

void CoffeeMachinePanel::RemoveHand()
{
    if (tutorialHand)
        tutorialHand->Destroy();
}

void CoffeeMachinePanel::OnSubPanelClose(Panel& panel)
{
    // The cast gives null for other panels, such as the one that sells the buff, and those start
    // no flight.
    const auto* game = dynamic_cast<const CoffeeGamePanel*>(&panel);
    if (game && game->lastRewardBeans > 0)
        PlayAddBeans();
    // Leaves the old number standing although the beans are already held, because it redraws
    // shownBeans; the flight then counts on from there.
    UpdateStatus();
}

void CoffeeMachinePanel::PlayAddBeans()
{
    GameObject& icon = At("BeansIcon");
    // The last flight left the icon hidden, faded out and at the counter, so visibility, scale,
    // colour and place are all set again.
    icon.SetActive(true);
    icon.SetLocalScale(0.5f);
    icon.Get<Image>().color = Color::White();
    icon.Get<RectTransform>().SetShift({0, -500});

    const Vec3 counter = Get<RectTransform>("Beans/Icon").WorldPosition();
    const auto beans = static_cast<float>(DataManager::Instance().coffeeBeans.Get());
    // Rounds to the nearest bean, so 11.6 shows as 12. Large floats cannot hold every whole
    // number, but StopAddBeans writes the exact count at the end.
    const auto count = [this](float value) { ShowBeans(static_cast<int>(std::lround(value))); };
    beansFlight = Sequence(showing)
                      .Append(tween::Scale(icon, 1.3f, 0.3f, Ease::OutBack))
                      .Append(tween::Move(icon, counter, 0.6f, Ease::InOutSine))
                      .Join(tween::Scale(icon, 0.5f, 0.6f))
                      .Append(tween::Fade(icon.Get<Image>(), 0, 0.3f))
                      .Join(tween::Value(showing, static_cast<float>(shownBeans), beans, 1, count))
                      .OnComplete([this] { StopAddBeans(); });
}

// Leaves the counter at the beans that are held.
void CoffeeMachinePanel::StopAddBeans()
{
    // Has to come before ShowBeans, or a later step of the count would overwrite the final number.
    beansFlight.Kill();
    Hide("BeansIcon");
    ShowBeans(DataManager::Instance().coffeeBeans.Get());
}

void CoffeeMachinePanel::OnDestroyPanel()
{
    if (Machine().isShowTip)
        Machine().HideTip();
    Machine().CheckTip();
    // Releases the focus that Init put on the machine.
    MapView::Get().CancelFocusMapItem();
}

} // namespace qb
