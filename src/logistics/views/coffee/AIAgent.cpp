/*
 * Runs an agent's states one at a time. A change goes from the agent to the machine, which stops
 * the current state; Stop calls back through the agent to ChangeState, where the pending state
 * becomes current and runs. Only after that does the old state get its quit hook.
 */
#include "logistics/views/coffee/AIAgent.h"

namespace qb {

void StateNormal::Init(AIAgent& agent)
{
    owner = &agent;
    inState = false;
    Init();
}

void StateNormal::Run()
{
    inState = true;
    owner->DoEffect(state);
    StateEnter();
}

void StateNormal::Stop()
{
    inState = false;
    owner->ChangeState();
    StateQuit();
}

void StateNormal::OnUpdate()
{
    if (inState)
        StateUpdate();
}

// Each of these three holds on to the state that it calls, whose hook may change the state again.
void StateMachine::SetNextState(State state)
{
    nextState = std::move(state);
    // With no state running there is nobody to call back, so the machine makes the change itself.
    if (const State leaving = curState)
        leaving->Stop();
    else
        ChangeState();
}

void StateMachine::ChangeState()
{
    // Both slots are settled before Run, so an enter hook that asks for another state finds this
    // one current and nothing pending.
    prevState = std::exchange(curState, std::exchange(nextState, nullptr));
    if (const State entering = curState)
        entering->Run();
}

void StateMachine::OnUpdate() const
{
    if (const State running = curState)
        running->OnUpdate();
}

void AIAgent::Init(ActorBase& actor)
{
    owner = actor;
    stateMachine = {};
    stateList.clear();
    InitStates();
}

void AIAgent::AddStateNormal(StateMachine::State state)
{
    // Init comes first because it sets the kind that is the key below; until then the kind is
    // None.
    state->Init(*this);
    stateList.try_emplace(state->State(), state);
}

void AIAgent::SetNextState(EnumState kind, bool force)
{
    if (!force && (kind == CurrentState() || kind == NextState()))
        return;
    if (const auto found = stateList.find(kind); found != stateList.end())
        stateMachine.SetNextState(found->second);
}

void AIAgent::DoEffect(EnumState kind) const
{
    if (owner)
        owner->DoEffect(kind);
}

void CoffeeWorkerAI::InitStates()
{
    AddStateNormal(std::make_shared<qb::IdleStateTaskChange>());
    AddStateNormal(std::make_shared<qb::MoveStateTaskChange>());
}

} // namespace qb
