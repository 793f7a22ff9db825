/*
 * Runs the show of one box as a chain of routines, each awaited before the next begins. Play fades
 * in, opens the box and then takes the rewards in order: Reveal fills the card, flies it in and
 * counts it up, after which the reward is paid and the card sent away. State names, event names
 * and node paths must match those of the layout.
 */
#include "panels/boxes/OpenBoxPanel.h"

#include "core/foundation/BigString.h"
#include "core/ports/Sounds.h"
#include "economy/CardManager.h"
#include "economy/boosters/BoosterKinds.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/UiTweens.h"
#include "panels/cards/CardItemView.h"

namespace qb {

void CommonCardView::Initialize(const Booster& reward)
{
    // Any other kind of booster leaves the text as it was.
    if (const auto* product = dynamic_cast<const BoosterProduct*>(&reward))
        GetObject().Get<Text>("ProductText").SetText(BigString::ToString(product->ToCount()));
}

Routine CommonCardView::PlayAddMoneyEffect()
{
    GameObject& amount = GetObject().At("ProductText");
    tween::PunchScale(amount, Vec3(1), 0.5f, 5);
    // The flight may also be settled from outside the frame, so it only raises a flag.
    const auto landed = std::make_shared<bool>(false);
    // The flag is shared, so a flight that outlives this routine still has something to write to.
    Feedback::Fly(amount, FlyTarget::Gold, 1, [landed] { *landed = true; });
    while (!*landed)
        co_await NextFrame();
}

std::string OpenBoxPanel::TemplateOf(BoxType type)
{
    return type == BoxType::Normal ? "Quellbrook/Prefabs/Card/OpenAdBoxPanel"
                                   : "Quellbrook/Prefabs/Card/OpenGemBoxPanel";
}

Routine OpenBoxPanel::Play(std::span<OwedBoxes::Reward> rewards)
{
    const GameObject& show = GetObject();
    auto& animator = show.Get<Animator>();
    // Connected before anything plays, because the event fires in the middle of "OpenBox".
    animator.On(*this, "Burst", [&show] { show.Get<ParticleSystem>("Burst").Play(); });
    std::size_t left = rewards.size();
    ShowRewardsLeft(left);

    co_await FadeIn();
    Sounds::Play("sound_open_box");
    co_await animator.PlayToEnd("OpenBox");
    show.Get<ParticleSystem>("Box/OpenBoxEffect").Play();

    for (OwedBoxes::Reward& reward : rewards) {
        // Lowered as the card leaves the box: with three rewards the counter shows 3, then 2, 1
        // and 0 during the flights.
        ShowRewardsLeft(--left);
        Sounds::Play("sound_open_box_flying_card");
        co_await Reveal(reward);
        // Must follow Reveal, which adds nothing to the shown count of copies once the reward is
        // paid.
        reward.Pay();
        co_await animator.PlayToEnd("CardAway");
    }
}

Routine OpenBoxPanel::FadeIn()
{
    constexpr float seconds = 0.5f;
    // Only the background shows during the fade. Afterwards all children are switched on, whatever
    // their state was, ready for the opening.
    for (GameObject* child : GetObject().Children())
        child->SetActive(false);
    auto& background = GetObject().Get<Image>();
    background.color = Color::White().WithAlpha(0);
    tween::Fade(background, 1, seconds, Ease::Linear);
    co_await WaitSeconds(seconds);
    for (GameObject* child : GetObject().Children())
        child->SetActive(true);
}

Routine OpenBoxPanel::Reveal(const OwedBoxes::Reward& reward)
{
    const GameObject& front = GetObject().At("Flight/Front");
    auto& cardView = front.Get<CardItemView>("Card");
    auto& commonView = front.Get<CommonCardView>("CommonCard");
    const auto* copies = dynamic_cast<const BoosterAddToCard*>(reward.booster.get());
    // Null for gold, and the common card is shown then. A card that is not null implies that
    // copies is not null either, which the uses below rely on.
    const Ref<Card> card = copies ? CardManager::Instance().GetCard(copies->generator) : nullptr;
    cardView.GetObject().SetActive(card != nullptr);
    commonView.GetObject().SetActive(!card);
    GetObject().Get<Text>("Flight/Amount").SetText(card ? copies->GetDescription() : "");
    if (card)
        cardView.InitializeFlying(*card);
    else
        commonView.Initialize(*reward.booster);

    co_await GetObject().Get<Animator>().PlayToEnd("FlyingCard");
    // Copies that were paid early, by a pause, are in the card's count already.
    if (card)
        co_await cardView.AddCount(card, reward.IsPaid() ? 0 : copies->count);
    else
        co_await commonView.PlayAddMoneyEffect();
}

void OpenBoxPanel::ShowRewardsLeft(std::size_t count) const
{
    GetObject().Get<Text>("Box/Count/Text").SetText(std::to_string(count));
}

} // namespace qb
