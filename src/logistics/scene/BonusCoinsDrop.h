#pragma once

#include "engine/scene/Prefab.h"
#include "logistics/scene/MapItemView.h"

namespace qb {

// The bag of free coins, which hops and spins until it is tapped.
class BonusCoinsItemView : public MapItemView {
public:
    void Initialize();
    void MouseUp() override;
};

// Keeps the bag on the map for as long as there are free coins to claim, and shows what a claim brought. It sits on the
// map's object.
class BonusCoinsDrop : public Component {
public:
    void InitializeBonusItem();

private:
    void CreatePrizeItem();
    void DestroyPrizeItem();
    void ShowClaim(double gold);

    Prefab itemPrefab;
    Prefab tipPrefab;
    Vec3 tipPosition{0};
};

} // namespace qb
