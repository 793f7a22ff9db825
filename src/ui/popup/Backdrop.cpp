/*
 * Fades two layers in and out by one pattern. A wanted flag holds the last request, and a scope
 * owns the running tweens. Clearing that scope before a new fade keeps an old fade-out from
 * switching off a layer that is wanted again. Both layers must be set before the first call.
 */
#include "ui/popup/Backdrop.h"

#include "engine/tween/UiTweens.h"

namespace qb {
namespace {

constexpr Color clear{0, 0, 0, 0};
constexpr float fadeOutSeconds = 0.2f;
constexpr float maskStartScale = 1.1f;

} // namespace

void Backdrop::ShowOverlay(Color color)
{
    // This comes before the early return, so that a repeated call still raises the layer.
    overlay->SetAsLastSibling();
    if (std::exchange(overlayWanted, true))
        return;
    auto& image = overlay->Get<Image>();
    // A layer caught while fading out is still active and goes on from its present colour, without
    // a jump.
    if (!overlay->IsActiveSelf())
        image.color = clear;
    overlay->SetActive(true);
    overlayFade.Clear();
    tween::Tint(image, color, 0.3f).OwnedBy(overlayFade);
}

void Backdrop::HideOverlay()
{
    if (!std::exchange(overlayWanted, false))
        return;
    overlayFade.Clear();
    tween::Tint(overlay->Get<Image>(), clear, fadeOutSeconds).OwnedBy(overlayFade).OnComplete([this] {
        overlay->SetActive(false);
    });
}

void Backdrop::ShowFocusMask()
{
    FocusMask->SetAsLastSibling();
    if (std::exchange(maskWanted, true))
        return;
    auto& group = FocusMask->Get<CanvasGroup>();
    if (!FocusMask->IsActiveSelf()) {
        group.alpha = 0;
        FocusMask->SetLocalScale(maskStartScale);
    }
    FocusMask->SetActive(true);
    maskFade.Clear();
    tween::Fade(group, 1, 0.5f, Ease::OutQuint).OwnedBy(maskFade);
    tween::Scale(FocusMask, 1, 0.8f, Ease::OutQuad).OwnedBy(maskFade);
}

void Backdrop::HideFocusMask()
{
    if (!std::exchange(maskWanted, false))
        return;
    maskFade.Clear();
    // The scale is left alone here, as the next showing from inactive sets it to 1.1 again.
    tween::Fade(FocusMask->Get<CanvasGroup>(), 0, fadeOutSeconds).OwnedBy(maskFade).OnComplete([this] {
        FocusMask->SetActive(false);
    });
}

} // namespace qb
