#include "panels/tutorial/PanelGuide.h"

#include "engine/scene/Prefab.h"
#include "engine/tween/UiTweens.h"
#include "ui/controls/SimpleButton.h"
#include "ui/kit/Kit.h"

namespace qb {
namespace {

using namespace kit;

constexpr std::string_view folder = "Quellbrook/Prefabs/UI/";
constexpr float holeMargin = 16;
constexpr float tipRise = 50;
// How far the bubble's foot stands above its place before it rises.
constexpr float tipLift = 70;
constexpr float moveSeconds = 0.3f;
constexpr float fadeSeconds = 0.2f;

Widget Tip()
{
    // The buttons stand at the right edge, so the bubble reaches out to the left of its pointer.
    constexpr float width = 720, overhang = 150;
    Widget bubble = Rounded(Column("Tip", Body("Text").Tint(palette::ink),
                                   Picture("", ShapePath("pointer")).On(Anchor::BottomRight, -overhang, -13)),
                            palette::white, 40);
    return std::move(bubble)
        .Padding(metrics::margin, 28)
        .Width(width)
        .At(Anchor::BottomRight, overhang, tipLift)
        .Untouchable()
        .Hidden();
}

// Towards the end of a wide button, where the hand leaves the price in view.
Vec3 Fingertip(GameObject& button)
{
    auto& rect = button.Get<RectTransform>();
    const Vec2 size = rect.Size();
    return rect.WorldPosition() + Vec3(0.55f, -0.1f, 0) * std::max(0.f, size.x - size.y);
}

// Over the target's column, above the panel's title bar: every row of a panel has texts that a tip next to its button
// would cover.
Vec3 TipPlace(const GameObject& guide, Vec3 target)
{
    constexpr float gap = 16;
    const GameObject* title = guide.Parent() ? guide.Parent()->Find("Title") : nullptr;
    if (!title || !title->IsActiveInHierarchy())
        return target;
    auto& bar = title->Get<RectTransform>();
    const float top = bar.WorldPosition().y + bar.Height() * (1 - bar.Pivot().y);
    return {target.x, std::max(target.y, top + gap - tipLift - tipRise), target.z};
}

Node Guide()
{
    return Widget()
        .Fill()
        .Children(Widget("Blocker").Fill().Background(Color::Black().WithAlpha(0)).Hidden(),
                  TutorialMask("Mask", 1, 1).On(Anchor::Center).Hidden(),
                  Widget("TipPlace").Size(1).On(Anchor::Center).Children(Tip()),
                  TutorialHand().On(Anchor::Center).Hidden())
        .With<PanelGuide>();
}

const PrefabRegistration guides([] {
    for (const char* name : {"GenTutorial", "UnloadingTutorial", "ConveyorTutorial", "DataTutorial", "BuildingTutorial",
                             "PrestigeTutorial"})
        PrefabRegistration::Add(std::string(folder) + name, Guide);
});

} // namespace

PanelGuide& PanelGuide::Create(std::string_view name, GameObject& panel)
{
    return Instantiate(Prefab::Load(std::string(folder).append(name)), &panel).Get<PanelGuide>();
}

void PanelGuide::Block()
{
    ReleaseButton();
    GetObject().At("Blocker").SetActive(true);
    GetObject().At("ArrowHand").SetActive(false);
}

void PanelGuide::PointAt(GameObject& button)
{
    ReleaseButton();
    GameObject& hand = GetObject().At("ArrowHand");
    if (target) {
        handLag = hand.Get<RectTransform>().WorldPosition() - Fingertip(button);
        tween::Value(*this, handLag, Vec3(0), moveSeconds, [this](Vec3 lag) { handLag = lag; });
    }
    target = button;
    hand.SetActive(true);
    // A small button in the corner leaves no room for a hand that comes from the right.
    const bool isSmall = button.Get<RectTransform>().Width() < 2 * metrics::touchTarget;
    hand.SetLocalScale(Vec3(isSmall ? -1 : 1, 1, 1));
    LateUpdate();
}

void PanelGuide::Spotlight(GameObject& button)
{
    GetObject().At("Blocker").SetActive(false);
    GetObject().At("Mask").SetActive(true);
    GetObject().Get<RectTransform>("Mask").SetSize(button.Get<RectTransform>().Size() + 2 * holeMargin);
    PointAt(button);
}

// A finger that stays down would go on to spend the gold that the next steps need.
void PanelGuide::ReleaseButton() const
{
    if (const Ref<SimpleButton> button = target ? target->GetComponentInChildren<SimpleButton>() : nullptr)
        button->ResetStatus();
}

void PanelGuide::LateUpdate()
{
    if (!target)
        return;
    const GameObject& guide = GetObject();
    const Vec3 position = target->Get<RectTransform>().WorldPosition();
    guide.At("Mask").SetPosition(position);
    guide.At("ArrowHand").SetPosition(Fingertip(*target) + handLag);
    if (tipFollows)
        guide.At("TipPlace").SetPosition(TipPlace(guide, position));
}

void PanelGuide::SetTip(std::string_view text) const
{
    GetObject().Get<Text>("TipPlace/Tip/Text").SetText(text);
}

void PanelGuide::ShowTip(float delay) const
{
    GameObject& tip = GetObject().At("TipPlace/Tip");
    auto& rect = tip.Get<RectTransform>();
    tip.SetActive(true);
    tip.SetLocalScale(0.6f);
    tip.Get<CanvasGroup>().alpha = 0;
    tween::Fade(tip.Get<CanvasGroup>(), 1, fadeSeconds).Delay(delay);
    tween::Shift(rect, rect.Shift() + Vec2(0, tipRise), moveSeconds, Ease::OutBack).Delay(delay);
    tween::Scale(tip, 1, moveSeconds, Ease::OutBack).Delay(delay);
}

void PanelGuide::HideTip()
{
    GameObject& tip = GetObject().At("TipPlace/Tip");
    auto& rect = tip.Get<RectTransform>();
    tipFollows = false;
    tween::Fade(tip.Get<CanvasGroup>(), 0, fadeSeconds).OnComplete([&tip] { tip.SetActive(false); });
    tween::Shift(rect, rect.Shift() - Vec2(0, tipRise), moveSeconds, Ease::InBack);
}

} // namespace qb
