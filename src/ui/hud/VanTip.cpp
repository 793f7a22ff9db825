/*
 * Plays the van's passage as one sequence on a fixed timeline, after putting the van, the text and
 * the banner back to their starting state. The sequence is kept in a member so that a further call
 * can stop it and start again.
 */
#include "ui/hud/VanTip.h"

#include "core/data/DataManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "ui/hud/SceneImagePath.h"

namespace qb {

void VanTip::Show()
{
    constexpr float offBanner = 256, parkedX = -52;
    constexpr Vec3 squashed{0.95f, 1.05f, 1};

    GameObject& tip = GetObject();
    auto& banner = tip.Get<CanvasGroup>();
    auto& text = tip.Get<Text>("Text");
    GameObject& van = tip.At("Van");
    auto& vanRect = van.Get<RectTransform>();

    tip.SetActive(true);
    // The number is appended straight to the name, so a prestige_index of 2 gives "Main/delivery2"
    // in the scene's art.
    van.Get<Image>().SetSprite(SceneImagePath("Main/delivery") +
                               std::to_string(DataManager::Instance().userData->prestige_index));
    // Has to be read before the Kill below. A banner that is already playing stays opaque instead
    // of blinking out; a new one fades in from clear.
    banner.alpha = sequence.IsActive() ? 1 : 0;
    sequence.Kill();
    text.color.a = 0;
    // The text keeps its x and waits at 110, from where it slides to 0.
    text.GetRect().SetAnchoredPosition({text.GetRect().AnchoredPosition().x, 110});
    van.SetLocalScale(1);
    vanRect.SetAnchoredPosition({-offBanner, 0});

    // The times count from the start, so the steps overlap and their order here does not matter.
    // The van arrives between 0.2 and 0.6 s and is squashed on the way at 0.4; it leaves from 2.8
    // to 3.2 s. The banner's fade ends last, at 3.5 s, and then the object is deactivated.
    sequence = Sequence(*this)
                   .Insert(0, tween::Fade(banner, 1, 0.2f))
                   .Insert(0.2f, tween::AnchorPosX(vanRect, parkedX, 0.4f, Ease::OutBack))
                   .Insert(0.4f, tween::Scale(van, squashed, 0.1f))
                   .Insert(0.5f, tween::Scale(van, 1, 0.1f))
                   .Insert(0.4f, tween::Fade(text, 1, 0.24f))
                   .Insert(0.4f, tween::AnchorPosY(text.GetRect(), 0, 0.24f, Ease::OutBack))
                   .Insert(2.64f, tween::Scale(van, squashed, 0.3f, Ease::InBounce))
                   .Insert(2.94f, tween::Scale(van, 1, 0.1f))
                   .Insert(2.8f, tween::AnchorPosX(vanRect, offBanner, 0.4f, Ease::InBack))
                   .Insert(2.8f, tween::AnchorPosY(text.GetRect(), -100, 0.2f, Ease::InBack))
                   .Insert(2.9f, tween::Fade(text, 0, 0.5f))
                   .Insert(3.3f, tween::Fade(banner, 0, 0.2f))
                   .OnComplete([this] { GetObject().SetActive(false); });
}

} // namespace qb
