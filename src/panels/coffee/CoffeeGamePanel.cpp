/*
 * Runs the bean game on screen: it turns taps into moves on a CoffeeBoard and animates what the
 * board reports. Init makes the board, slots and cells; a move goes through OnClickItem, which
 * calls EndGame once the board is over. EndGame notes the winnings as owed, the summary follows
 * after a delay, and OnDestroyPanel pays them. Extra steps and a second share of beans come by
 * video, or at once for players without ads. Cells and reward icons are matched to the board by
 * index, so these lists must keep its order.
 */
#include "panels/coffee/CoffeeGamePanel.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/ports/Feedback.h"
#include "core/ports/Sounds.h"
#include "economy/offers/VideoGate.h"
#include "engine/locale/Localization.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "panels/coffee/CoffeeBeansItem.h"
#include "panels/coffee/CoffeeGameItem.h"
#include "services/MediationAds.h"
#include "services/analytics/CoffeeEvents.h"
#include "services/analytics/CurrencyEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {
namespace {

constexpr int fewSteps = 4;
constexpr double resultDelay = 2;

Node Part(std::string_view name)
{
    return Prefab::Load(fmt::format("Quellbrook/Prefabs/UI/{}", name)).Build();
}

std::string RewardSprite(const CoffeeGameConfig& config)
{
    return fmt::format("Quellbrook/Images/Coffee/reward_icon{}", config.squars);
}

Vec2 PlaceOf(const GameObject& widget)
{
    return widget.Get<RectTransform>().WorldPosition();
}

bool HasNoAds()
{
    return DataManager::Instance().noAd.Get();
}

void AddBeans(int beans)
{
    Reactive<int>& held = DataManager::Instance().coffeeBeans;
    held.Set(held.Get() + beans);
}

} // namespace

void CoffeeGamePanel::Init()
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    // Made before the rest, since ShowSteps and UpdateStatus read the board.
    board.emplace(CoffeeBoard::Rules{.columns = MaxCol,
                                     .rows = MaxRow,
                                     .steps = misc.freeCoffeeBeansSteps,
                                     .maxItems = misc.freeCoffeeBeansMaxItems,
                                     .doubleCoverChance = misc.freeCoffeeBeansDoubleClick,
                                     .gameConfigs = ConfigManager::GetCoffeeGameConfigList()});
    rewardIcons.clear();
    RewardIconList.clear();
    for (int slot = 0; slot < misc.freeCoffeeBeansMaxItems; ++slot)
        RewardIconList.emplace_back(AddRow("Slots", Part("CoffeeRewardSlot")));
    Deal();
    Hide("RewardBeansPanel");
    SetText("AddStepBtn/Text", fmt::format("+{}", misc.adsCoffeeBeansSteps));
    ShowSteps();
    UpdateStatus();

    OnClick("AddStepBtn", &CoffeeGamePanel::AddStep);
    OnClick("RewardBeansPanel/CollectBtn", &CoffeeGamePanel::OnCollectBeansClick);
    OnClick("RewardBeansPanel/AdDoubleBeansBtn", &CoffeeGamePanel::OnDoubleCollectBeansClick);
    MediationAds::Instance().OnAdReadyEvent.Subscribe(showing, [this] { UpdateStatus(); });
}

// The cards pop up in a wave from the upper left.
void CoffeeGamePanel::Deal()
{
    items.clear();
    for (int index = 0; index < MaxRow * MaxCol; ++index) {
        GameObject& cell = AddRow("ItemContent", Part("CoffeeGameItem"));
        auto& item = cell.Get<CoffeeGameItem>();
        cell.name = fmt::format("Card{}", index);
        item.index = index;
        item.onClickEvent.Subscribe(showing, [this](const CoffeeGameItem& tapped) { OnClickItem(tapped); });
        items.emplace_back(item);
        cell.SetLocalScale(0.6f);
        // The delay grows with column plus row. With 5 columns, index 7 is column 2 in row 1 and
        // waits 3 x 0.025 = 0.075 seconds.
        tween::Scale(cell, 1, 0.25f, Ease::OutBack).Delay(0.025f * static_cast<float>(index % MaxCol + index / MaxCol));
    }
}

void CoffeeGamePanel::UpdateStatus()
{
    // A player without ads needs no video, so the buttons do not wait for one. The offer of steps
    // goes away after its first use.
    const bool canPay = HasNoAds() || VideoGate::IsVideoReady();
    Show("AddStepBtn", canPay && !isAddStep);
    Get<Button>("AddStepBtn").interactable = !board->IsOver();
    Get<Button>("RewardBeansPanel/AdDoubleBeansBtn").interactable = canPay;
}

void CoffeeGamePanel::ShowSteps()
{
    SetText("Steps/StepText", fmt::format("{:02}", board->Steps()));
}

void CoffeeGamePanel::OnClickItem(const CoffeeGameItem& tapped)
{
    // No turn comes back for a tap that does not count, and nothing changes on screen.
    const auto turn = board->Tap(tapped.index);
    if (!turn)
        return;
    // The icon is made before the check for a collected reward, so that its index exists even if
    // one turn does both. Icons are added in the order in which the board places rewards.
    if (turn->placed)
        FillRewardIcon(board->Rewards()[*turn->placed]);
    if (turn->tookSecondCover)
        items[tapped.index]->DoubleOpen();
    else
        items[tapped.index]->Open(board->At(tapped.index).isDouble);
    // The count already includes this reward, so the first one flies to slot 0.
    if (turn->collected)
        FlyToSlot(*rewardIcons[*turn->collected], board->CollectedCount() - 1);

    ShowSteps();
    // Later taps find the pulse active and do not start another on top.
    if (board->Steps() <= fewSteps && !redImageTw.IsActive())
        redImageTw = tween::Fade(Get<Image>("Steps/redImage"), 1, 0.4f, Ease::InFlash).Yoyo().OwnedBy(showing);
    if (board->IsOver())
        EndGame();
    Sounds::Play("flip_card");
}

// The picture lies under the covers, so that the part that shows tells where to tap next.
void CoffeeGamePanel::FillRewardIcon(const CoffeeBoard::Reward& reward)
{
    // Gives the centre of a cell with y running downwards: with 5 columns, index 7 lies at (2.5,
    // -1.5) cells.
    const auto place = [](int index) {
        return Vec2(static_cast<float>(index % MaxCol) + 0.5f, -static_cast<float>(index / MaxCol) - 0.5f) * cellSize;
    };
    GameObject& icon = AddRow("RewardContent", Part("CoffeeRewardItem"));
    auto& picture = icon.Get<Image>();
    picture.SetSprite(RewardSprite(reward.config));
    picture.SetNativeSize();
    picture.color.a = 0;
    tween::Fade(picture, 1, 0.3f, Ease::InSine);
    // The middle between the first and last cell is the middle of the reward, for a rectangle
    // listed from one corner to the opposite one. Cells at (0.5, -0.5) and (1.5, -1.5) give (1,
    // -1).
    icon.Get<RectTransform>().SetShift((place(reward.cells.front()) + place(reward.cells.back())) / 2.f);
    rewardIcons.emplace_back(icon);
}

void CoffeeGamePanel::FlyToSlot(GameObject& icon, int slot)
{
    auto& rect = icon.Get<RectTransform>();
    const Vec2 flight = PlaceOf(*RewardIconList.at(slot)) - PlaceOf(icon);
    // The two layers lie exactly over each other, so it stays where it is.
    const Vec2 start = rect.Shift();
    icon.SetParent(&At("RewardListContent"), Keep::Local);
    rect.SetShift(start);
    icon.Get<ParticleSystem>("Sparkles").Play();
    Sounds::Play("sound_collect_free_cash");

    // Fits the longer side into a cell less 12: were that 120, a picture of 240 by 100 would
    // shrink to 0.5.
    const float fitted = (cellSize - 12) / std::max(rect.Width(), rect.Height());
    Sequence(icon)
        .Append(tween::Scale(icon, 1.2f, 0.6f, Ease::OutCubic))
        .Append(tween::Shift(rect, start + flight, 1.5f, Ease::InOutQuad))
        .Join(tween::Scale(icon, fitted, 1.2f, Ease::InOutSine));
}

void CoffeeGamePanel::AddStep()
{
    if (board->IsOver())
        return;
    if (HasNoAds())
        return GrantSteps();
    const int collected = board->CollectedCount();
    DataAnalysis::TraceEvent(
        analytics::CoffeeGameAddStep{.current_reward_count = collected,
                                     .is_umcompleted_reward = collected < std::ssize(board->Rewards()),
                                     .step_left = board->Steps()});
    Get<Button>("AddStepBtn").interactable = false;
    VideoGate::Watch(
        *this, "CoffeeGameAddStep", [this](PaidBy) { GrantSteps(); }, [this] { UpdateStatus(); });
}

void CoffeeGamePanel::GrantSteps()
{
    // Asked again here, because the last step can be used up between the tap and the end of the
    // video.
    if (board->IsOver())
        return;
    board->AddSteps(ConfigManager::GetMiscConfig().adsCoffeeBeansSteps);
    isAddStep = true;
    // The pulse stops at whatever alpha it has, so the image is cleared by hand. It can start
    // again when the new steps run low.
    redImageTw.Kill();
    Get<Image>("Steps/redImage").color.a = 0;
    tween::PunchScale(At("Steps/StepText"), Vec3(0.4f), 0.5f);
    ShowSteps();
    UpdateStatus();
}

void CoffeeGamePanel::EndGame()
{
    rewardBeansNum = board->Beans();
    // The amount is captured by value, so paying it does not depend on the panel. OnDestroyPanel
    // sets off the payment.
    winnings = OwedRewards::Owe({.coffeeBeans = rewardBeansNum}, [beans = rewardBeansNum] { AddBeans(beans); });
    Feedback::Toast(Localization::Get("coffee_game_end"));
    Get<Button>("Title/CloseBtn").interactable = false;
    UpdateStatus();
    Timer::After(showing, resultDelay, [this] { ShowRewardBeansPanel(); });
}

void CoffeeGamePanel::ShowRewardBeansPanel()
{
    DataAnalysis::TraceEvent(analytics::CoffeeGameSettlement{.is_add_steps = isAddStep, .step_left = board->Steps()});
    // With nothing to collect there is no summary; the settlement is traced in either case.
    if (rewardBeansNum == 0)
        return ClosePanel();

    for (const CoffeeBoard::Haul& haul : board->Hauls()) {
        auto& line = AddRow("RewardBeansPanel/RewardBeansContent", Part("CoffeeBeansItem")).Get<CoffeeBeansItem>();
        line.RewardId = haul.config.reward_id;
        line.Num = haul.count;
    }
    SetText("RewardBeansPanel/BeansNumText", std::to_string(rewardBeansNum));
    Show("RewardBeansPanel");
    tween::Fade(Get<CanvasGroup>("RewardBeansPanel"), 1, 0.4f, Ease::InSine);
}

void CoffeeGamePanel::OnDoubleCollectBeansClick()
{
    if (HasNoAds())
        return CloseDoubled();
    DataAnalysis::TraceEvent(analytics::GetDoubleCoffeeBeans{.coffee_beans_count = rewardBeansNum});
    Get<Button>("RewardBeansPanel/AdDoubleBeansBtn").interactable = false;
    // Either way the panel closes, and the first share is paid then; only the first callback adds
    // the second.
    VideoGate::Watch(
        *this, "CollectBeansDouble", [this](PaidBy) { CloseDoubled(); }, [this] { ClosePanel(); });
}

void CoffeeGamePanel::CloseDoubled()
{
    // The exchange returns the old flag, so a second call adds nothing. With 30 beans, 30 are
    // added here and 30 by winnings.
    if (!std::exchange(isDouble, true))
        AddBeans(rewardBeansNum);
    ClosePanel();
}

void CoffeeGamePanel::OnDestroyPanel()
{
    // Paid first, so that the balance traced below includes it. For 30 beans doubled,
    // lastRewardBeans is 60, while the last event carries 30 and the flag.
    winnings.Pay();
    lastRewardBeans = rewardBeansNum * (isDouble ? 2 : 1);
    DataAnalysis::TraceEvent(analytics::CoffeeBeansAddSource{.from = "gameplay",
                                                             .from_id = "coffeeGame",
                                                             .value = lastRewardBeans,
                                                             .balance = DataManager::Instance().coffeeBeans.Get()});
    DataAnalysis::TraceEvent(analytics::CoffeeGameGetReward{
        .is_add_steps = isAddStep, .is_double_reward = isDouble, .value = rewardBeansNum});
}

} // namespace qb
