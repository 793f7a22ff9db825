/*
 * Adds sound, shrinking, sparkles and hold-to-repeat to Button. A press sets the time from which
 * it repeats, Update raises the clicks once that time has passed, and release or leaving the
 * button resets the state. Quick taps are counted separately and lead to a hint about holding.
 */
#include "ui/controls/SimpleButton.h"

#include "core/data/DataManager.h"
#include "core/ports/Sounds.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/tween/Tweens.h"
#include "ui/popup/PopupManager.h"

namespace qb {
namespace {

constexpr float pressedScale = 0.96f;
constexpr double triggerTime = 0.5;
constexpr float longDownTrigger = 0.15f;
constexpr float longDownAccInterval = 0.00005f;
constexpr float longDownAccMax = 0.01f;

constexpr double quickClickSeconds = 1;
constexpr int quickClicksForTip = 3;
constexpr int mostTips = 3;

} // namespace

void SimpleButton::ResetStatus()
{
    triggerTs.reset();
    longDownAcc = 0;
    // Starts full, so the first repeat comes as soon as the hold counts as one.
    longDownTime = longDownTrigger;
}

void SimpleButton::OnPointerDown(const PointerEvent& event)
{
    Button::OnPointerDown(event);
    // Cleared before the interactable check: a hold that ended off the button had no click to
    // clear it, and the next real click would be swallowed.
    isLongDown = false;
    if (!IsInteractable())
        return;
    PlayClick();
    triggerTs = Time::RealSinceStartup() + triggerTime;
    ScaleTo(pressedScale);
}

void SimpleButton::OnPointerUp(const PointerEvent& event)
{
    Button::OnPointerUp(event);
    ScaleTo(1);
    ResetStatus();
}

void SimpleButton::OnPointerClick(const PointerEvent& event)
{
    if (std::exchange(isLongDown, false))
        return;
    Button::OnPointerClick(event);
    // Checked after Button has handled the click, which may have left the button no longer
    // interactable; then there is no sparkle and no count.
    if (!IsInteractable())
        return;
    Flash();
    if (longDownFlag)
        CountQuickClick();
}

void SimpleButton::OnDisable()
{
    Button::OnDisable();
    EndHint();
}

void SimpleButton::EndHint()
{
    // The toast may already have been destroyed elsewhere, so the reference alone proves nothing.
    if (hint && !hint->IsDestroyed())
        hint->Destroy();
    hint = {};
}

void SimpleButton::Update()
{
    if (hint && !IsInteractable())
        EndHint();
    if (!IsPressed() || !longDownFlag || !triggerTs || *triggerTs > Time::RealSinceStartup())
        return;
    isLongDown = true;
    // The extra grows by 0.00005 a frame and reaches its cap of 0.01 after 200 frames. With frames
    // of 0.016 s, a repeat takes 10 frames at first and 6 at the cap.
    longDownTime += Time::Delta() + longDownAcc;
    longDownAcc = std::min(longDownAcc + longDownAccInterval, longDownAccMax);
    if (longDownTime >= longDownTrigger && IsInteractable())
        Repeat();
}

void SimpleButton::Repeat()
{
    longDownTime = 0;
    onClick.Raise();
    // A player who has held this button knows how, so it gives no more hints.
    showTipFlag = false;
    PlayClick();
    // Snaps back to the pressed size first, so that each repeat shows as a small pulse.
    GetObject().SetLocalScale(pressedScale);
    ScaleTo(1);
    Flash();
}

void SimpleButton::CountQuickClick()
{
    const double now = Time::RealSinceStartup();
    // The first tap counts 0, so the hint needs a fourth tap, each less than a second after the
    // last.
    tipAcc = tipTs && now - *tipTs < quickClickSeconds ? tipAcc + 1 : 0;
    tipTs = now;
    if (tipAcc < quickClicksForTip || !showTipFlag)
        return;

    int& tipsShown = DataManager::Instance().mainUserData->long_click_tip_count;
    if (tipsShown >= mostTips)
        return;
    // One hint at a time, so that the one that goes with the panel is the only one.
    EndHint();
    hint = PopupManager::Instance()->ShowToast(Localization::Get("tips_hold_to_update"), GetRect().WorldPosition());
    // One button adds to the record's count only once, however often it shows the hint.
    if (!std::exchange(tipFlag, true))
        ++tipsShown;
}

void SimpleButton::ScaleTo(float scale)
{
    // Ends the running tween, or two would pull at the same scale.
    scaling.Clear();
    tween::Scale(GetObject(), scale, 0.1f).OwnedBy(scaling);
}

void SimpleButton::PlayClick() const
{
    if (!Dumb)
        Sounds::Play("sound_ui_click");
}

void SimpleButton::Flash() const
{
    if (const Ref<PopupManager> popups = PopupManager::Instance())
        popups->ShowUpgradeButtonFx(GetRect());
}

} // namespace qb
