/*
 * Spawns a toast under the current GameToast and animates it until it destroys itself. FloatAway
 * also takes a toast made elsewhere, provided it has a RectTransform and a CanvasGroup.
 */
#include "ui/feedback/GameToast.h"

#include "engine/scene/Prefab.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"

namespace qb {

void GameToast::Show(std::string_view content)
{
    if (!Instance())
        return;
    GameObject& toast = Instantiate(Prefab::Load("Quellbrook/Prefabs/UI/ToastItem"), &Instance()->GetObject());
    toast.Get<Text>("Text").SetText(content);
    FloatAway(toast, 1);
}

void GameToast::FloatAway(GameObject& toast, float riseSeconds)
{
    constexpr Vec2 rise{0, 200}, drift{0, 230};
    constexpr float driftFrom = 1, fadeSeconds = 0.8f;
    auto& rect = toast.Get<RectTransform>();
    // Both moves are measured from this one point, so the drift to 230 adds only 30 to the rise of
    // 200. In Show, where the rise takes 1 second, drift and fade run together.
    const Vec2 start = rect.Shift();
    Sequence(toast)
        .Append(tween::Shift(rect, start + rise, riseSeconds, Ease::OutExpo))
        .Append(tween::Fade(toast.Get<CanvasGroup>(), 0, fadeSeconds))
        .Insert(driftFrom, tween::Shift(rect, start + drift, fadeSeconds, Ease::Linear))
        .OnComplete([&toast] { toast.Destroy(); });
}

} // namespace qb
