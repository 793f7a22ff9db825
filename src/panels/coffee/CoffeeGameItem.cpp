/*
 * Shows one cell and its two covers, without knowing the game's rules. A tap is only raised as an
 * event with the cell itself; the listener decides and calls Open or DoubleOpen back.
 */
#include "panels/coffee/CoffeeGameItem.h"

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"

namespace qb {
namespace {

Tween MeltAway(GameObject& cover)
{
    return tween::Fade(cover.Get<Image>(), 0, 0.6f, Ease::OutCirc).OnComplete([&cover] { cover.SetActive(false); });
}

} // namespace

void CoffeeGameItem::OnCreate()
{
    GetObject().Get<Button>().onClick.Subscribe(*this, [this] { OnButtonClick(); });
}

void CoffeeGameItem::OnButtonClick() const
{
    Log::Info("CoffeeGameItemClick:{}", index);
    onClickEvent.Raise(*this);
}

void CoffeeGameItem::Open(bool isDouble)
{
    constexpr float halfTurn = 0.11f;
    GameObject& card = GetObject().At("Bg");
    GetObject().At("Bg2").SetActive(isDouble);
    // The card narrows to nothing in 0.11 seconds, changes its picture while it cannot be seen,
    // widens again and only then fades.
    Sequence(*this)
        .Append(tween::Scale(card, {0, 1.18f, 1}, halfTurn, Ease::InSine))
        .AppendCallback([&card] { card.Get<Image>().SetSprite("Quellbrook/Images/Coffee/card_face"); })
        .Append(tween::Scale(card, 1, halfTurn, Ease::OutSine))
        .Append(MeltAway(card));
}

void CoffeeGameItem::DoubleOpen()
{
    GameObject& crate = GetObject().At("Bg2");
    // Hidden at once, as a quick second tap can come while the card is still fading.
    GetObject().At("Bg").SetActive(false);
    GetObject().Get<ParticleSystem>("Splinters").Play();
    tween::Scale(crate, 1.25f, 0.3f);
    MeltAway(crate);
}

} // namespace qb
