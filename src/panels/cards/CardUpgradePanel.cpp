/*
 * Plays the upgrade show over a card. Initialize draws the card as it was, OnStart starts the
 * clip, and the clip's OnChangeLevel event draws it again with the level it has by then. When the
 * clip ends, the object is destroyed and the callback runs.
 */
#include "panels/cards/CardUpgradePanel.h"

#include "core/foundation/NumberText.h"
#include "core/ports/Sounds.h"
#include "economy/Card.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "panels/cards/CardFace.h"

namespace qb {

void CardUpgradePanel::Initialize(Card& upgraded, std::function<void()> whenOver)
{
    card = upgraded;
    callback = std::move(whenOver);
    ShowCard();
}

void CardUpgradePanel::OnStart()
{
    GetObject().Get<Animator>().On(*this, "OnChangeLevel", [this] { OnChangeLevel(); });
    Start(*this, Play());
}

Routine CardUpgradePanel::Play()
{
    co_await GetObject().Get<Animator>().PlayToEnd("OpenBox");
    GetObject().Destroy();
    if (callback)
        callback();
}

void CardUpgradePanel::OnChangeLevel()
{
    Sounds::Play("sound_ui_card_upgrade");
    Log::Info("On Change Level ");
    GetObject().Get<ParticleSystem>("Burst").Play();
    if (card)
        ShowCard();
}

void CardUpgradePanel::ShowCard()
{
    auto& face = GetObject().Get<CardFace>("Card");
    face.ShowCard(*card);
    GetObject().Get<Text>("Income/Text").SetText("x" + NumberText::General(card->DisplayProfitMultiplier.Get()));
    const auto stars = GetObject().At("Card/Stars").Children();
    // Level 3 lights stars 0, 1 and 2; a level above the number of stars lights them all.
    for (int star = 0; star < std::ssize(stars); ++star)
        stars[star]->SetActive(star < card->Level.Get());
}

} // namespace qb
