#pragma once

#include "engine/reactive/Step.h"
#include "engine/ui/Widget.h"

namespace qb {

class Card;

// One machine card with the copies collected towards its next level. In the card panel it follows its card and can
// upgrade it; out of a box it is filled once and counts up.
class CardItemView final : public Component {
public:
    static ui::Widget Build(std::string name);

    void Initialize(Card& card);
    void InitializeFlying(const Card& card);
    // Shows so many copies arriving. The card itself is left as it is.
    Routine AddCount(Ref<Card> card, int count);

private:
    void ShowLevel(const Card& card);
    void ShowCount(float held, int needed);
    void Show(std::string_view path, bool shown) const { GetObject().At(path).SetActive(shown); }
};

} // namespace qb
