#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/GameObject.h"

namespace qb {

// One cell of the bean game, as the player sees it: a card "Bg" that flips over and melts away, and under it for some
// a crate "Bg2" that takes a tap of its own.
class CoffeeGameItem final : public Component {
public:
    // Takes the card off. With `isDouble` that shows the second cover.
    void Open(bool isDouble);
    // Takes the second cover off.
    void DoubleOpen();

    int index = 0;
    Event<CoffeeGameItem> onClickEvent;

private:
    void OnCreate() override;
    void OnButtonClick() const;
};

} // namespace qb
