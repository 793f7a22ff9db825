/*
 * Times one engine frame for a crowd of 200 animated figures and counts the heap allocations made
 * in it. Each figure is a small node tree, animated by a graph and moved by a component whose
 * tweens start one another without end. The crowd first runs in untimed, then the same step is
 * measured with or without the pose phase.
 */
#include "Allocations.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

namespace qb {
namespace {

constexpr int walkers = 200;
constexpr int warmUpFrames = 600;

void WalkerMoves(AnimationGraph& graph)
{
    using enum Channel;
    graph.State("walk", 0.8f)
        .Loop()
        .Swing("LegL", Pitch, 30)
        .Swing("LegR", Pitch, -30)
        .Swing("ArmL", Pitch, -20)
        .Swing("ArmR", Pitch, 20)
        .Hop("Body", Y, 0.1f, 2);
    graph.State("lift", 0.5f).Hop("Body", Pitch, 40).Event(0.25f, "lifted").Then("walk");
    graph.OnTrigger("lift");
}

// Walks to and fro, starting a new tween for each way and lifting its load at each end.
class Walker : public Component {
public:
    void OnStart() override
    {
        GetObject().Get<Animator>().On(*this, "lifted",
                                       [this] { tween::PunchScale(GetObject().At("Load"), Vec3(0.2f), 0.3f); });
        Walk();
    }

private:
    // Each finished move calls this again, so a walker goes on without end. The sign flips before
    // the move starts, so from the initial 5 the targets run -5, 5, -5.
    void Walk()
    {
        way = -way;
        // Spreads the moves over 1.0 to 1.9 seconds, so that the walkers don't all turn in the
        // same frame: sibling 13 takes 1.3 seconds.
        const float seconds = 1 + 0.1f * (GetObject().SiblingIndex() % 10);
        tween::LocalMoveX(GetObject(), way, seconds).OnComplete([this] {
            GetObject().Get<Animator>().SetTrigger("lift");
            Walk();
        });
    }

    float way = 5;
};

// Ten objects.
Node BuildWalker()
{
    return Node("Walker")
        .With<Animator>(WalkerMoves)
        .With<Walker>()
        .Children(Node("Body").Children(Node("Head").Children(Node("Cap")), Node("ArmL"), Node("ArmR")), Node("LegL"),
                  Node("LegR"), Node("Load"), Node("Shadow"));
}

// A step of 2,000 objects with 200 animators and 200 tweens or more, and optionally the poses that drawing needs.
void CrowdStep(benchmark::State& state, bool posed)
{
    const TemporaryFolder folder;
    SimulatedClock clock(0);
    Engine engine(clock, {.dataFolder = folder.Path()});
    for (int i = 0; i < walkers; ++i)
        Instantiate(BuildWalker());
    const auto frame = [&] {
        engine.Step();
        if (posed)
            engine.On(Phase::Pose).Emit();
    };
    for (int i = 0; i < warmUpFrames; ++i)
        frame();

    std::int64_t allocations = 0;
    for (auto _ : state) {
        // Read right around the frame, which keeps allocations by the benchmark loop itself out of
        // the sum.
        const std::int64_t before = CountAllocations();
        frame();
        allocations += CountAllocations() - before;
    }
    // A total over all iterations, not an average: 2 allocations in each of 500 frames show as
    // 1000.
    state.counters["allocations"] = static_cast<double>(allocations);
}

BENCHMARK_CAPTURE(CrowdStep, Headless, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CrowdStep, Posed, true)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qb
