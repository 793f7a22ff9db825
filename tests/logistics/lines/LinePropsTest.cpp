/*
 * Tries the props of a line's model by themselves: the path that workers walk, the queue of
 * animation plays and the event that swaps objects. Each test builds a small tree of nodes, sets
 * the component's fields on it and then instantiates it, so no line or manager is needed.
 */
#include "logistics/views/lines/GeneratorAnimationEvent.h"
#include "logistics/views/lines/GeneratorPath.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

using LineProps = EngineTest;
using Anchor = GeneratorPath::Anchor;

TEST_F(LineProps, AWalkerCrossesShortSegmentsAndQueuesFromTheEnd)
{
    Node node("Paths");
    // Heights do not count towards the length: the segments measure 3, 0 and 1.5, which makes 4.5
    // in all.
    Node markers = Node().Children(Node(), Node().At({3, 9, 0}), Node().At({3, 0, 0}), Node().At({3, 0, 1.5f}));
    node->AddComponent<GeneratorPath>().patheRoots = {node.Add(std::move(markers))};
    GeneratorPath::Path& path = Instantiate(std::move(node)).Get<GeneratorPath>().pathes.at(0);
    EXPECT_EQ(path.TotalDistance(), 4.5f);

    Anchor anchor;
    Quat heading(1, 0, 0, 0);
    // Four units use up the 3 of the first segment and the 0 of the second and leave 1 in the
    // third, hence (3, 0, 1). The result is true once the end is reached.
    EXPECT_FALSE(path.Move(anchor, 4));
    EXPECT_EQ(path.GetPoint(anchor, heading), Vec3(3, 0, 1));
    EXPECT_EQ(path.GetPoint({1, 0}, heading), Vec3(3, 0, 0)) << "a segment of no length";
    EXPECT_TRUE(path.Move(anchor, 100));
    EXPECT_EQ(anchor, path.GetAnchorFromEnd(-1));

    // Pauses queue one unit apart, back from the end: at 3.5, 2.5, 1.5 and 0.5 along the path, and
    // the fifth is held at the start.
    for (const Anchor stop : {Anchor{2, 0.5f}, {0, 2.5f}, {0, 1.5f}, {0, 0.5f}, {0, 0}}) {
        path.AppendPause();
        EXPECT_EQ(path.pauseAnchor, stop);
    }
    path.ResetPause();
    EXPECT_FALSE(path.IsPastPause(anchor));
}

void PuffMoves(AnimationGraph& graph)
{
    graph.State("rest", 1);
    graph.State("puff", 0.5f).Then("rest");
    graph.OnTrigger("puff");
}

TEST_F(LineProps, AQueuePlaysAtMostTenOnFiveCopies)
{
    Node node("Chimney");
    auto& queue = node->AddComponent<GeneratorAnimationQueue>();
    queue.animator = node.Add(Node().With<Animator>(PuffMoves)).Get<Animator>();
    queue.stateName = "puff";
    const GameObject& chimney = Instantiate(std::move(node));
    for (int i = 0; i < 4; ++i)
        queue.Increase();

    std::vector<int> played;
    // The quarter second puts each later look inside a half-second puff and not on its edge.
    // Fourteen looks leave room for plays beyond the tenth to show up.
    RunSeconds(0.25);
    for (int second = 0; second < 14; ++second) {
        RunSeconds(1);
        for (const GameObject* copy : chimney.Children())
            if (copy->Get<Animator>().StateName() == "puff")
                played.push_back(copy->SiblingIndex());
    }
    // Child 0 is the animator that was set up above, so the five copies have the numbers 1 to 5
    // and take turns.
    EXPECT_THAT(played, testing::ElementsAre(1, 2, 3, 4, 5, 1, 2, 3, 4, 5));
}

TEST_F(LineProps, AnEventSkipsItsFaultyParametersAndRunsTheRest)
{
    const auto prop = [](std::string name) { return Prefab([name] { return Node(name); }); };
    Node node("Carrier");
    auto& load = node->AddComponent<GeneratorAnimationEvent>();
    load.slot = node.Add(Node("Slot").Children(Node("Goods")));
    GameObject& shelf = node.Add(Node("Shelf").Children(Node("Old")));
    load.animatorParameters = {{1, nullptr, "work"}};
    load.creatorParameters = {{1, {prop("Label")}, {shelf}}};
    // The entry without a prefab stands first, so "Packed" in the slot proves that the ones after
    // it still run.
    load.prefabParameters = {{1, {}}, {1, {prop("Packed")}}};
    Instantiate(std::move(node));

    load.OnEvent(2);
    EXPECT_EQ(load.GetSlot()->name, "Goods");
    load.OnEvent(1);
    EXPECT_EQ(load.GetSlot()->name, "Packed");
    // The old child is gone from the shelf once a frame has passed.
    RunFrames();
    ASSERT_EQ(shelf.ChildCount(), 1);
    EXPECT_EQ(shelf.Child(0).name, "Label");
    ExpectError("AnimationEvent OnEvent: Carrier Event 1 not exist animator.");
    ExpectError("AnimationEvent OnEvent: Carrier Event 1 not exist prefab.");
}

} // namespace
} // namespace qb
