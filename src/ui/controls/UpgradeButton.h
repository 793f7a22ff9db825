#pragma once

#include "ui/controls/BuyButton.h"

namespace qb {

// The price button of an upgrade. It repeats while it is held, and gives way to a plate at the highest level. See
// kit::UpgradeControl.
class UpgradeButton final : public Copyable<UpgradeButton, BuyButton> {
public:
    void SetMax(bool value);
    void SetLock(bool value);

private:
    void OnCreate() override;
    bool IsOnOffer() const override { return !isMax && !isLock; }

    bool isMax = false;
    bool isLock = false;
};

} // namespace qb
