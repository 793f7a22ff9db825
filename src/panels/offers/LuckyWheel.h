#pragma once

#include "engine/ui/Widget.h"

#include <vector>

namespace qb {

struct LuckySpinConfig;
class DialAwardItem;

// The fairground wheel: a wedge for each prize, inside a rim of blinking bulbs, under a pointer that the pegs flick
// aside. It only shows a result that has been drawn already.
class LuckyWheel final : public Component {
public:
    static ui::Widget Build(std::string name);

    void SetPrizes(const std::vector<LuckySpinConfig>& rows);
    // Comes to rest with that prize under the pointer, or the first if it has no such prize, and lights it up.
    void PlaySpinAnime(int awardId);

private:
    void TurnTo(float degrees);
    void LightWinner();
    void Blink(double seconds);

    std::vector<Ref<DialAwardItem>> awardItems;
    float wedgeDegrees = 360;
    Scope blinking;
};

} // namespace qb
