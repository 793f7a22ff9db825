/*
 * Plays the note as a single sequence that starts by activating the object and ends by
 * deactivating it, so the active flag also records that the note is showing.
 */
#include "ui/hud/TaskTip.h"

#include "engine/tween/UiTweens.h"

namespace qb {

void TaskTip::Show()
{
    constexpr float shownY = -360;
    GameObject& tip = GetObject();
    if (tip.IsActiveSelf())
        return;

    auto& rect = tip.Get<RectTransform>();
    auto& canvasGroup = tip.Get<CanvasGroup>();
    GameObject& mark = tip.At("Mark");
    tip.SetActive(true);
    canvasGroup.alpha = 0;
    mark.SetLocalScale(0.6f);
    // The note drops 40 units, from -320 to -360, and the mark springs up after it. It leaves
    // after 0.2 + 0.6 + 2 = 2.8 s and is gone at 3 s.
    Sequence(*this)
        .Append(tween::AnchorPosY(rect, shownY, 0.2f, Ease::OutBack))
        .Join(tween::Fade(canvasGroup, 1, 0.2f))
        .Append(tween::Scale(mark, 1, 0.6f, Ease::OutElastic))
        .AppendInterval(2)
        .Append(tween::AnchorPosY(rect, hiddenY, 0.2f, Ease::InQuart))
        .OnComplete([this] { GetObject().SetActive(false); });
}

} // namespace qb
