#pragma once

#include "economy/OwedBoxes.h"
#include "engine/reactive/Step.h"
#include "ui/popup/Panel.h"

namespace qb {

// Opens boxes that have been paid for, one after another, and closes itself after the last. Its data is a
// std::vector<BoosterAddToBox>; boxes that come while it is open wait their turn. It takes all input meanwhile.
class OpenBoxDependPanel final : public Panel {
private:
    void Init() override;
    void OnStart() override;
    Routine ClaimBoxAward();

    std::shared_ptr<OwedBoxes> boxes = std::make_shared<OwedBoxes>();
};

} // namespace qb
