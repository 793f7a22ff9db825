#pragma once

#include "engine/ui/Button.h"

namespace qb {

// Shows a price in gold, and lets its button be pressed only while the player can pay it; a tap while the player
// cannot says so. See kit::BuyControl.
class BuyButton : public Copyable<BuyButton> {
public:
    void SetPrice(double value);
    // The words above the price. Without any, the price stands alone.
    void SetCaption(std::string_view text);
    Button& GetButton() const { return GetObject().Get<Button>("Button"); }

protected:
    virtual bool IsOnOffer() const { return true; }
    void Refresh();

private:
    void OnStart() override;
    bool CanPay() const;

    double price = 0;
};

} // namespace qb
