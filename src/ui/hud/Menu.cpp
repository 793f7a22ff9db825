/*
 * Slides the bottom bar in and out as OnlyShowCurrency changes, and lays a touch-blocking cover
 * over it for one step of the tutorial. OnStart also names the icons at which flying boxes and
 * cards arrive.
 */
#include "ui/hud/Menu.h"

#include "core/ports/Panels.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/UiTweens.h"
#include "services/YarrowinHelpShiftBehaviour.h"
#include "ui/feedback/FlyingAnimator.h"
#include "ui/hud/MainUI.h"

namespace qb {

void Menu::OnStart()
{
    // Has to be read before the subscription below, since Slide moves the bar and needs its
    // resting height.
    defaultPositionY = GetObject().Get<RectTransform>().AnchoredPosition().y;
    YarrowinHelpShiftBehaviour::Instance().RequestUnreadedMsg();
    FlyingAnimator& flying = *FlyingAnimator::Instance();
    flying.SetTarget(FlyTarget::Box1, GetObject().At("Shop/Tile/Icon"));
    flying.SetTarget(FlyTarget::Box2, GetObject().At("Shop/Tile/Icon"));
    flying.SetTarget(FlyTarget::Card, GetObject().At("Card/Tile/Icon"));
    MainUI::Of(*this).OnlyShowCurrency.Subscribe(*this, [this](bool only) { Slide(!only); });
    TutorialManager::Instance().OnReach(*this, 8, 1, [this] { SetCovered(true); });
    TutorialManager::Instance().OnReach(*this, 8, 2, [this] { SetCovered(false); });
}

void Menu::Slide(bool in)
{
    constexpr float seconds = 0.2f, rise = 70;
    auto& group = GetObject().Get<CanvasGroup>();
    auto& rect = GetObject().Get<RectTransform>();
    // Killing the old slide also drops its OnComplete, which would otherwise hide a bar that has
    // just been called back.
    slide.Kill();
    group.interactable = in;
    group.alpha = in ? 0 : 1;
    if (in) {
        Show();
        // Starts 70 below the resting height, wherever an interrupted slide had left the bar.
        rect.SetAnchoredPosition({0, defaultPositionY - rise});
        slide = Sequence(*this)
                    .Append(tween::Fade(group, 1, seconds))
                    .Join(tween::AnchorPosY(rect, defaultPositionY, seconds, Ease::OutBack));
    } else {
        slide = Sequence(*this)
                    .Append(tween::Fade(group, 0, seconds))
                    .Join(tween::AnchorPosY(rect, -defaultPositionY, seconds, Ease::InBack))
                    .OnComplete([this] { Hide(); });
    }
}

void Menu::OnClickDebug()
{
    Panels::Open(PanelType::DebugPanel);
}

void Menu::SetCovered(bool covered)
{
    // The old cover goes first, so asking twice does not stack two of them.
    if (TutorialMask)
        TutorialMask->Destroy();
    if (covered)
        TutorialMask = Instantiate(Prefab::Load("Quellbrook/Prefabs/UI/MenuTutorial"), &GetObject());
}

} // namespace qb
