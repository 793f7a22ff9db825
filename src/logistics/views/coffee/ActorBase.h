#pragma once

#include "engine/animation/Animator.h"

#include <memory>

namespace qb {

class AIAgent;
class BehaviorController;

enum class EnumState { None, Born, Idle, Move, Coffee };

// A figure in the scene that is led either by the behaviours of a controller or by the states of an agent, and shows
// whichever it is in.
class ActorBase : public Component {
public:
    // Leaves it hidden.
    virtual void Init();
    virtual void Active();
    virtual void Reset() {}
    virtual void DeActive();
    // A behaviour or state of this kind begins.
    virtual void DoEffect(EnumState state) = 0;

    Vec3 Position() const { return GetObject().Position(); }
    void Update() override;

    Ref<Animator> animator;
    // It may have either, or neither.
    Ref<BehaviorController> behaviorController;
    std::shared_ptr<AIAgent> aIAgent;

protected:
    bool isActive = false;
};

} // namespace qb
