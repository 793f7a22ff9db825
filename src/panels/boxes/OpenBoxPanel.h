#pragma once

#include "economy/OwedBoxes.h"
#include "engine/reactive/Step.h"
#include "engine/scene/Component.h"

#include <span>

namespace qb {

// The card of a box's reward that is no machine card: gold.
class CommonCardView final : public Component {
public:
    void Initialize(const Booster& reward);
    // Ends when the coins have reached the gold counter.
    Routine PlayAddMoneyEffect();
};

// The full-screen show of one box: it bursts open, and each reward flies out as a card, is counted in and is paid. It
// is no panel; OpenBoxDependPanel makes one for each box.
class OpenBoxPanel final : public Component {
public:
    static std::string TemplateOf(BoxType type);

    // The rewards must outlast the routine.
    Routine Play(std::span<OwedBoxes::Reward> rewards);

private:
    Routine FadeIn();
    Routine Reveal(const OwedBoxes::Reward& reward);
    void ShowRewardsLeft(std::size_t count) const;
};

} // namespace qb
