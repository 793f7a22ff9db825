#pragma once

#include "economy/boosters/Booster.h"
#include "ui/popup/Panel.h"

namespace qb {

// Presents the wheel's prize, whose id is its data. As it closes the prize flies in, and the wheel's round is over.
class DialAwardPanel final : public Panel {
    void Init() override;
    void OnOverlayClick() override { ClosePanel(); }
    void OnClosing() override;

    // The prize's row.
    int rewardConfigId = 0;
    BoosterPtr prize;
};

} // namespace qb
