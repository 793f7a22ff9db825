#pragma once

#include "engine/reactive/Step.h"
#include "engine/scene/Component.h"

namespace qb {

class Card;

// The full-screen show of a card's upgrade: the old card charges up, turns over and is the new one. It is no panel: it
// takes all touches while it plays, and then destroys itself.
class CardUpgradePanel final : public Component {
public:
    // While the card still has its old level. `callback` runs when the show is over.
    void Initialize(Card& card, std::function<void()> callback = {});

private:
    void OnStart() override;
    Routine Play();
    void OnChangeLevel();
    void ShowCard();

    Ref<Card> card;
    std::function<void()> callback;
};

} // namespace qb
