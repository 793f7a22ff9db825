/*
 * Checks small scene components on bare objects, without a map. One test lets a clip's events
 * travel from the animation graph through two relay components to their subscribers; the other
 * moves an object and reads the line size it gives to a grid.
 */
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "logistics/scene/AnimationHooks.h"
#include "logistics/scene/LoopingMotions.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

using SceneBehavioursTest = EngineTest;

void Chime(AnimationGraph& graph)
{
    graph.State("idle", 1).Loop();
    // The argument 1 selects the listener Events[1]. Its event comes before the one called
    // "Event", which fixes the order in which the test hears them.
    graph.State("chime", 1).Event(0.1f, "OnAnimationEvent", 1).Event(0.2f, "Event").Then("idle");
}

TEST_F(SceneBehavioursTest, AClipIsReplayedAtItsIntervalAndItsEventsReachTheListeners)
{
    GameObject& bell = Instantiate(Node("Bell")
                                       .With<Animator>(Chime)
                                       .With<AnimatorPlayer>("chime", 5.f)
                                       .With<AnimatorEventHandler>(2)
                                       .With<AnimationClipEvent>());
    std::vector<std::string> heard;
    bell.Get<AnimatorEventHandler>().Events[1].Subscribe(scope, [&] { heard.push_back("second"); });
    bell.Get<AnimationClipEvent>().OnEvent.Subscribe(scope, [&](const std::string& name) { heard.push_back(name); });
    // The first replay is due only after 5 seconds. Eleven seconds in all cover the replays at 5
    // and 10, hence two rounds.
    RunSeconds(5);
    EXPECT_TRUE(heard.empty());
    RunSeconds(6);
    EXPECT_THAT(heard, testing::ElementsAre("second", "Bell", "second", "Bell"));

    // The handler has two slots, 0 and 1, so 2 is the first index out of range.
    bell.Get<AnimatorEventHandler>().OnAnimationEvent(2);
    ExpectError("AnimationEventHandler error index: 2");
}

TEST_F(SceneBehavioursTest, LinesWidenWithDistanceBeyondTheMinimum)
{
    GameObject& grid = Instantiate(Node().With<MeshRenderer>(MeshRef(), Material{.lineSize = 0.1f}));
    GameObject& eye = Instantiate(Node().With<DistanceScaling>(grid, 5.f, 10.f, 0.2f));
    // The near case comes second, so it also shows that a widened line returns to its own 0.1.
    for (const auto& [x, size] : {std::pair(20.f, 0.5f), std::pair(4.f, 0.1f)}) {
        eye.SetPosition({x, 0, 0});
        RunFrames(2);
        EXPECT_FLOAT_EQ(grid.Get<MeshRenderer>().material.lineSize, size);
    }
}

} // namespace
} // namespace qb
