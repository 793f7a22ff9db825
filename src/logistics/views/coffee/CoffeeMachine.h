#pragma once

#include "logistics/scene/MapItemView.h"

namespace qb {

class Animator;
class CoffeeWorker;
class ParticleSystem;

// The coffee corner as a map item. It appears with its visitors once the machine is unlocked, brews, steams while the
// buff runs, and has a barista once the buff is owned for good. Its template has the child "FocusPlane".
class CoffeeMachine final : public MapItemView {
public:
    void InitView() override;
    void MouseUp() override;
    void SetFocus() override;
    void UnFocus() override;

    Ref<CoffeeWorker> coffeeMan;
    Ref<Animator> animator;
    // The steam, which it may do without.
    Ref<ParticleSystem> particle;
    Ref<GameObject> CoffeeShop;

private:
    void OpenShop();
    void StartCoffee();
    void StopCoffee();
};

} // namespace qb
