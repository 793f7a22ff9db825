#pragma once

#include "engine/animation/Animator.h"

namespace qb {

// Plays a small animation a number of times, one in each interval, on a few copies of a template that take turns.
class GeneratorAnimationQueue : public Component {
public:
    // Also puts up a button, top left, that queues plays by hand.
    void OnStart() override;
    void OnDestroy() override;
    void Increase() { count = std::min(maxCount, count + countEveryIncrease); }
    // A new copy while there are fewer than `cacheCount`, and then the one that has rested longest.
    Animator& GetAnimatorInstance(GameObject* parent);

    Ref<Animator> animator;
    std::string stateName; // the trigger
    float interval = 1;
    int cacheCount = 5;
    int countEveryIncrease = 3;
    int maxCount = 10;

private:
    int count = 0; // plays still due
    std::vector<Ref<Animator>> animators; // oldest first
    Ref<GameObject> testButton;
};

} // namespace qb
