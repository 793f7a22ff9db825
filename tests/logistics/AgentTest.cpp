/*
 * Checks the order in which a worker's agent enters, updates and leaves its states. NotingAgent
 * writes each call down as a state and a sign, and Take empties the notes so that each step is
 * judged alone.
 */
#include "engine/scene/Node.h"
#include "logistics/views/coffee/AIAgent.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

struct Actor final : ActorBase {
    void DoEffect(EnumState state) override { shown = state; }

    EnumState shown = EnumState::None;
};

struct NotingAgent final : CoffeeWorkerAI {
    void IdleStateTaskChange(CommondType command) override { Note("idle", command); }
    void MoveStateTaskChange(CommondType command) override { Note("move", command); }
    // The command's value picks the sign: "+" on entering, "." on updating, "-" on leaving.
    void Note(const std::string& state, CommondType command) { notes += state + "+.!-"[static_cast<int>(command)]; }
    std::string Take() { return std::exchange(notes, {}); }

    std::string notes;
};

using AgentTest = EngineTest;

TEST_F(AgentTest, EntersTheNextStateBeforeItLeavesTheLast)
{
    using enum EnumState;
    auto& actor = Instantiate(Node().With<Actor>()).Get<Actor>();
    const auto agent = std::make_shared<NotingAgent>();
    actor.aIAgent = agent;
    agent->Init(actor);
    const auto latecomer = std::make_shared<IdleStateTaskChange>();
    agent->AddStateNormal(latecomer);
    // A state added after Init is not held on to.
    EXPECT_EQ(latecomer.use_count(), 1);

    agent->SetNextState(Idle);
    agent->SetNextState(Idle);
    agent->SetNextState(Born);
    // Neither the repeated Idle nor Born causes a change, so Idle is still the state that Move
    // leaves below.
    EXPECT_EQ(agent->Take(), "idle+");
    EXPECT_EQ(agent->stateMachine.PreState(), None);

    agent->SetNextState(Move);
    EXPECT_EQ(agent->Take(), "move+idle-");
    EXPECT_EQ(actor.shown, Move);
    EXPECT_EQ(agent->stateMachine.PreState(), Idle);

    // The true forces Move to be entered again from itself.
    agent->SetNextState(Move, true);
    actor.Update();
    EXPECT_EQ(agent->Take(), "move+move-move.");

    actor.DeActive();
    // An inactive agent ignores the new state, yet a direct OnUpdate still runs the old one.
    agent->SetNextState(Idle);
    agent->OnUpdate();
    EXPECT_EQ(agent->Take(), "move.");
}

} // namespace
} // namespace qb
