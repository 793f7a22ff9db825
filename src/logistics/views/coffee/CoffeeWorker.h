#pragma once

#include "logistics/views/coffee/ActorBase.h"

namespace qb {

class AnimatorEvent;

// A visitor of the coffee corner, or its barista. While there is coffee it goes its controller's round again and
// again; otherwise it stays where the last round left it.
class CoffeeWorker final : public ActorBase {
public:
    void Init() override;
    void Active() override;
    // The next round begins with the first wait again.
    void Reset() override { isFristRun = true; }
    void DeActive() override;
    void DoEffect(EnumState state) override;

    void SetFristWaitTime(float seconds) { fristWaitTime = seconds; }
    bool IsAvailable() const;

    // Raises the cup. It may do without both.
    Ref<Animator> coffeeAnimator;
    Ref<AnimatorEvent> coffeeEvent;

private:
    void OnCreate() override;
    Routine RunActions();

    Subscription actionRoutine;
    bool isFristRun = false;
    float fristWaitTime = 0;
};

} // namespace qb
