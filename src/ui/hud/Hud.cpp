/*
 * Runs the counters and the panel buttons at the top of the screen. OnStart first keeps the button
 * row and its resting height, since the subscriptions that follow use both. Gold, gems and the
 * ready flags then flow from their managers into texts, glows and the red dot, while taps open a
 * panel and are traced. In an event scene the prestige and quest buttons are switched off, and the
 * tutorial's steps are not followed.
 */
#include "ui/hud/Hud.h"

#include "core/data/DataHelper.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/foundation/BigString.h"
#include "core/ports/Panels.h"
#include "economy/PrestigeManager.h"
#include "economy/TaskManager.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/analytics/CentreEvents.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/QuestEvents.h"
#include "ui/feedback/FlyingAnimator.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/SceneImagePath.h"
#include "ui/popup/PopupManager.h"

namespace qb {
namespace {

constexpr Color glowRed = Color::Hex(0xef4937);
constexpr Color glowBlue = Color::Hex(0x3ca1ff);
constexpr float hideSeconds = 0.16f;
constexpr float showSeconds = 0.2f;

Color BuildImageColor()
{
    // Only the scene with the resource id /Event2 glows blue. The building button asks again at
    // every call from NewBuildStatus.
    return SceneManager::Instance().resourceId == "/Event2" ? glowBlue : glowRed;
}

void SetGlow(Tween& glow, Image& image, Color color, bool on)
{
    // The running tint is killed and the image put back to white first; otherwise a glow switched
    // off halfway would leave its colour behind, and one switched on twice would have two tints at
    // work.
    glow.Kill();
    image.color = Color::White();
    if (on)
        glow = tween::Tint(image, color, 0.8f, Ease::InOutQuad).Yoyo();
}

template <class Record>
void OpenOnClick(Button& button, PanelType panel, Record tap)
{
    // The record is captured by value, because the temporary that the caller passes is long gone
    // when the tap comes.
    button.onClick.Subscribe(button, [panel, tap] {
        Panels::Open(panel);
        DataAnalysis::TraceEvent(tap);
    });
}

} // namespace

void Hud::OnStart()
{
    ButtonsCvsObj = GetObject().At("Buttons");
    // Read before ShowButtons can move the row, as this is the height it comes back to.
    DefaultButtonsPositionY = ButtonsCvsObj->Get<RectTransform>().AnchoredPosition().y;

    InitCounters();
    InitButtons();
    MainUI::Of(*this).OnlyShowCurrency.Subscribe(*this, [this](bool only) { ShowButtons(!only); });

    if (SceneManager::Instance().IsEventScene()) {
        ButtonsCvsObj->At("Prestige").SetActive(false);
        ButtonsCvsObj->At("Task").SetActive(false);
    } else {
        InitPrestigeAndTask();
        FollowTutorial();
    }
}

void Hud::InitCounters()
{
    GameObject& hud = GetObject();
    DataManager& data = DataManager::Instance();
    hud.Get<Image>("GoldBtn/Icon").SetSprite(SceneImagePath("Common/icon_money"));
    FlyingAnimator::Instance()->SetTarget(FlyTarget::Gold, hud.At("GoldBtn/Icon"));
    FlyingAnimator::Instance()->SetTarget(FlyTarget::Gem, hud.At("GemBtn/Icon"));
    data.gold.Subscribe(*this, [text = Ref(hud.Get<Text>("GoldBtn/Text"))](BigDouble gold) {
        text->SetText(BigString::ToString2(gold, 2, 2));
    });
    data.gem.Subscribe(*this,
                       [text = Ref(hud.Get<Text>("GemBtn/Text"))](int gems) { text->SetText(std::to_string(gems)); });

    hud.Get<Button>("GemBtn").onClick.Subscribe(*this, [this] { OnGemClick(); });
    MainUI::Of(*this).ShowBuyGemBtn.Subscribe(
        *this, [plus = Ref(hud.Get<CanvasGroup>("GemBtn/AddGemBtn"))](bool usable) {
            // Only the plus fades. The whole counter stays clickable, so OnGemClick checks the
            // flag and the tutorial again at the tap.
            tween::Fade(plus, usable && !TutorialManager::Instance().IsActive ? 1 : 0, hideSeconds);
        });
}

void Hud::InitButtons()
{
    OpenOnClick(ButtonsCvsObj->Get<Button>("Building"), PanelType::BuildingPanel, analytics::BuildingHUDIconTap{});
    OpenOnClick(ButtonsCvsObj->Get<Button>("Data"), PanelType::DataPanel, analytics::DataHUDButtonTap{});
    DataHelper::Instance().NewBuildStatus.Subscribe(*this, [this](bool canBuild) {
        SetGlow(BuildTw, ButtonsCvsObj->Get<Image>("Building"), BuildImageColor(), canBuild);
    });
}

void Hud::InitPrestigeAndTask()
{
    OpenOnClick(ButtonsCvsObj->Get<Button>("Prestige"), PanelType::PrestigePanel, analytics::PrestigeHUDButtonTap{});
    OpenOnClick(ButtonsCvsObj->Get<Button>("Task"), PanelType::TaskPanel, analytics::QuestHUDIconTap{});
    TaskManager::Instance().TaskStatus.Subscribe(
        *this, [this](bool ready) { ButtonsCvsObj->At("Task/RedDot").SetActive(ready); });
    PrestigeManager::Instance().NotifyStatus.Subscribe(*this, [this](bool possible) {
        SetGlow(PrestigeTw, ButtonsCvsObj->Get<Image>("Prestige"), glowRed, possible);
        if (possible)
            DataAnalysis::TraceEvent(analytics::PrestigeHUDButtonTurnRed{});
    });
}

void Hud::OnGemClick()
{
    if (MainUI::Of(*this).ShowBuyGemBtn.Get() && !TutorialManager::Instance().IsActive &&
        !PopupManager::Instance()->IsShowLoading())
        Panels::Open(PanelType::ShopPanel);
}

void Hud::ShowButtons(bool shown)
{
    auto& group = ButtonsCvsObj->Get<CanvasGroup>();
    auto& rect = ButtonsCvsObj->Get<RectTransform>();
    // A hide still under way has to be killed, since its OnComplete would switch the row off after
    // it has been shown again.
    btnSequence.Kill();
    group.interactable = shown;
    group.alpha = shown ? 0 : 1;
    if (shown) {
        ButtonsCvsObj->SetActive(true);
        btnSequence = Sequence(*this)
                          .Append(tween::Fade(group, 1, showSeconds))
                          .Join(tween::AnchorPosY(rect, DefaultButtonsPositionY, showSeconds, Ease::OutBack));
    } else {
        // The row slides to 0 and fades only to 0.3; switching it off at the end removes the rest.
        // The next show starts from that place, with alpha set to 0.
        btnSequence = Sequence(*this)
                          .Append(tween::Fade(group, 0.3f, hideSeconds))
                          .Join(tween::AnchorPosY(rect, 0, hideSeconds, Ease::InFlash))
                          .OnComplete([this] { ButtonsCvsObj->SetActive(false); });
    }
}

void Hud::FollowTutorial()
{
    TutorialManager& tutorial = TutorialManager::Instance();
    tutorial.OnReach(*this, 8, 1, [this] { ShowGuide("Quellbrook/Prefabs/UI/HudTutorial", "Data"); });
    tutorial.OnReach(*this, 8, 2, [this] { HideGuide(); });

    const auto pointAtPrestige = [this] {
        if (TutorialManager::Instance().IsGuiding(TutorialManager::FirstRebuild))
            ShowGuide("Quellbrook/Prefabs/UI/ArrowHand", "Prestige");
        else
            HideGuide();
    };
    // Either value can change which step is being guided, so the same check hangs on both.
    tutorial.optionalStep.OnChange(*this, pointAtPrestige);
    DataManager::Instance().optionalTutorialStep.OnChange(*this, pointAtPrestige);
}

void Hud::ShowGuide(std::string_view guide, std::string_view button)
{
    // At most one guide stands at a time. It becomes a child of the button row, and so moves and
    // fades along with it.
    HideGuide();
    TutorialMask = Instantiate(Prefab::Load(guide), ButtonsCvsObj.Get());
    // Laid out at once, so that its own layout is settled before it is moved on to the button.
    TutorialMask->Get<RectTransform>().LayoutNow();
    TutorialMask->SetPosition(ButtonsCvsObj->Get<RectTransform>(button).WorldPosition());
}

void Hud::HideGuide()
{
    if (TutorialMask)
        TutorialMask->Destroy();
}

} // namespace qb
