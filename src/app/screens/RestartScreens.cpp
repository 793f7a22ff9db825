/*
 * Fades the restart covers in and out and fills in what they show. The base class animates the
 * alpha of the group "Cover", and the derived screens add to it: one a progress bar and a retry
 * panel, the other the presentation of the next centre. A fade or a presentation is a routine that
 * the caller awaits before it goes on.
 */
#include "app/screens/RestartScreens.h"

#include "core/foundation/NumberText.h"
#include "economy/PrestigeManager.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace qb {

Routine RestartScreen::Fade(float from, float to, float seconds)
{
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        GetObject().Get<CanvasGroup>("Cover").alpha = glm::mix(from, to, elapsed / seconds);
        co_await NextFrame();
    }
    // The loop ends before it reaches the full share, so the exact end value is set here. With
    // zero seconds the loop is skipped and this is all that happens.
    GetObject().Get<CanvasGroup>("Cover").alpha = to;
}

Routine RebootScreen::FadeIn()
{
    // The bar takes four seconds while the cover is there after 0.3, so it goes on moving during
    // the restart. FadeOut cuts it short and fills it.
    SetProgress(100, 4);
    return Fade(0, 1, 0.3f);
}

Routine RebootScreen::FadeOut()
{
    SetProgress100();
    tween::Fade(GetObject().Get<CanvasGroup>("Cover/ProgressBar"), 0, 0.2f);
    return RestartScreen::FadeOut();
}

void RebootScreen::SetProgress(float p, float delay)
{
    Slider& bar = GetObject().Get<Slider>("Cover/ProgressBar");
    ptw.Kill();
    ptw = tween::Value(bar, bar.Value(), p / 100, delay, [&bar](float value) { bar.SetValue(value); });
    ptw.WithEase(Ease::InOutSine);
}

void RebootScreen::SetProgress100()
{
    ptw.Kill();
    GetObject().Get<Slider>("Cover/ProgressBar").SetValue(1);
}

void RebootScreen::SetNetError(std::function<void()> retry)
{
    GameObject& panel = GetObject().At("NetErrorPanel");
    panel.SetActive(true);
    retryReboot = std::move(retry);
    panel.Get<Button>("RetryButton").onClick.Subscribe(*this, [this] { OnRetryFun(); });
}

void RebootScreen::OnRetryFun()
{
    GetObject().At("NetErrorPanel").SetActive(false);
    // The retry may fail at once and set a new one.
    if (const std::function<void()> retry = retryReboot)
        retry();
}

void RebuildScreen::OnCreate()
{
    // Read at creation, while the next level is still ahead; ShowDescription runs after the
    // rebuild, when the manager's next level may be another.
    profit = PrestigeManager::Instance().nextLevelProfit;
}

Routine RebuildScreen::ShowDescription()
{
    const PrestigeManager& prestige = PrestigeManager::Instance();
    GameObject& description = GetObject().At("Cover/Description");
    GameObject& factor = description.At("Profit");
    description.Get<Image>("Picture").SetSprite("Quellbrook/Images/Prestige/" + prestige.levelIcon);
    description.Get<Text>("Name").SetText(
        Localization::Format("ui_rebuild_center_text_1", Localization::Get(prestige.levelName)));
    // Rounds to one decimal: 1.26 becomes 12.6, then 13, then 1.3.
    factor.Get<Text>().SetText("x" + NumberText::General(std::nearbyint(profit * 10.0) / 10));
    // Both are shrunk to nothing before the column is switched on, so that it does not flash at
    // full size.
    description.SetLocalScale(0);
    factor.SetLocalScale(0);
    description.SetActive(true);

    // Resolved when the sequence completes, which keeps the caller waiting until both parts have
    // grown.
    const Pending<> shown;
    Sequence(*this)
        .Append(tween::Scale(description, 1, 1, Ease::InOutBack))
        .Append(tween::Scale(factor, 1, 1))
        .WithEase(Ease::InOutBack)
        .OnComplete([shown] { shown.Resolve(); });
    co_await shown;
}

} // namespace qb
