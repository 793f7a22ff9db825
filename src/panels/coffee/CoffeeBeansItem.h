#pragma once

#include "engine/scene/GameObject.h"

namespace qb {

// One line of the bean game's summary: a kind of reward that was collected and how many of it. The panel sets both
// as it makes the line, and the line shows them once it starts.
class CoffeeBeansItem final : public Component {
public:
    int RewardId = 0;
    int Num = 0;

private:
    void OnStart() override;
};

} // namespace qb
