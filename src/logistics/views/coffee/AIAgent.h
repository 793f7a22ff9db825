#pragma once

#include "logistics/views/coffee/ActorBase.h"

#include <map>

namespace qb {

enum class CommondType { STATE_ENTER, STATE_UPDATE, STATE_DONE, STATE_QUIT };

// One state of an agent, which runs from Run until Stop.
class StateNormal {
public:
    virtual ~StateNormal() = default;

    void Init(AIAgent& agent);
    void Run();
    // The next state is entered before this one hears that it has been left.
    void Stop();
    void OnUpdate();
    EnumState State() const { return state; }

protected:
    // Sets `state`.
    virtual void Init() = 0;
    virtual void StateEnter() = 0;
    virtual void StateUpdate() = 0;
    virtual void StateQuit() = 0;

    // The agent owns its states.
    AIAgent* owner = nullptr;
    EnumState state = EnumState::None;

private:
    bool inState = false;
};

// Which state is running, which ran before it, and during a change which comes next. It shares them with the agent,
// so the running one outlasts the agent's list.
class StateMachine {
public:
    using State = std::shared_ptr<StateNormal>;

    EnumState CurrentState() const { return KindOf(curState); }
    EnumState NextState() const { return KindOf(nextState); }
    EnumState PreState() const { return KindOf(prevState); }

    void SetNextState(State state);
    void ChangeState();
    void OnUpdate() const;

private:
    static EnumState KindOf(const State& state) { return state ? state->State() : EnumState::None; }

    State curState;
    State nextState;
    State prevState;
};

// Leads an actor by a state machine. A concrete agent adds its states and fills in the hooks that they call.
class AIAgent {
public:
    virtual ~AIAgent() = default;

    virtual void Init(ActorBase& actor);
    virtual void Active() {}
    // Forgets the states, but stays in the current one.
    virtual void DeActive() { stateList.clear(); }

    virtual void BornStateTaskChange(CommondType) {}
    virtual void IdleStateTaskChange(CommondType) {}
    virtual void MoveStateTaskChange(CommondType) {}

    // The first state of each kind is kept.
    void AddStateNormal(StateMachine::State state);
    EnumState CurrentState() const { return stateMachine.CurrentState(); }
    EnumState NextState() const { return stateMachine.NextState(); }
    // A kind that it does not have is ignored, and without `force` so is the current or the pending one.
    void SetNextState(EnumState kind, bool force = false);
    void ChangeState() { stateMachine.ChangeState(); }
    void DoEffect(EnumState kind) const;
    void OnUpdate() const { stateMachine.OnUpdate(); }

    StateMachine stateMachine;

protected:
    virtual void InitStates() = 0;

    Ref<ActorBase> owner;

private:
    std::map<EnumState, StateMachine::State> stateList;
};

// A state that leaves all its work to one hook of its agent.
template <EnumState kind, void (AIAgent::*hook)(CommondType)>
class StateTaskChange final : public StateNormal {
    void Init() override { state = kind; }
    void StateEnter() override { (owner->*hook)(CommondType::STATE_ENTER); }
    void StateUpdate() override { (owner->*hook)(CommondType::STATE_UPDATE); }
    void StateQuit() override { (owner->*hook)(CommondType::STATE_QUIT); }
};

using BornStateTaskChange = StateTaskChange<EnumState::Born, &AIAgent::BornStateTaskChange>;
using IdleStateTaskChange = StateTaskChange<EnumState::Idle, &AIAgent::IdleStateTaskChange>;
using MoveStateTaskChange = StateTaskChange<EnumState::Move, &AIAgent::MoveStateTaskChange>;

// An agent that can stand and walk.
class CoffeeWorkerAI : public AIAgent {
protected:
    void InitStates() override;
};

} // namespace qb
