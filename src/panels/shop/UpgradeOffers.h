#pragma once

#include "engine/reactive/Reactive.h"
#include "panels/shop/StoreButton.h"
#include "ui/popup/Panel.h"

// The four panels that each sell one permanent upgrade.
namespace qb {

// What they share: a price on the button, and after the purchase a closing and a word of thanks. They fill themselves
// once, so that being asked for again does not count as another showing.
class UpgradeOfferPanel : public Panel {
public:
    void OnOverlayClick() override { ClosePanel(); }

protected:
    // Sells the product of a shop row until it is owned. `offer.bought` runs after the thanks.
    void Sell(int shopRow, const Reactive<bool>& owned, StoreButton::Offer offer);
};

// Video rewards without the videos. Coupons are of no use then, and are turned into gems. The reminder opens it with
// data, and the menu with none.
class NoAdPanel final : public UpgradeOfferPanel {
    void OnStart() override;
};

class DoubleIncomePanel final : public UpgradeOfferPanel {
    void OnStart() override;
};

// The offline manager. The offline panel opens it with data, and the menu with none.
class DoubleOfflinePanel final : public UpgradeOfferPanel {
    void OnStart() override;
};

class CoffeeBuffPackagePanel final : public UpgradeOfferPanel {
    void OnStart() override;
};

} // namespace qb
