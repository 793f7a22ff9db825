/*
 * Exercises sampling and trimming of paths, a follower pulling a train, a bot working through its
 * actions and the registry of named paths. Apart from the first, the tests need a running engine:
 * they instantiate a component or restart the engine, let frames or seconds pass, and then read
 * positions and counters. The bot's actions wait on a signal that the test raises, so the test
 * decides when each one ends.
 */
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "logistics/views/paths/ActionBot.h"
#include "logistics/views/paths/PathFollower.h"
#include "logistics/views/paths/PathManager.h"
#include "logistics/views/paths/WaitForAction.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

using Paths = EngineTest;

MATCHER_P(IsAt, place, "")
{
    return distance(arg, Vec3(place)) < 0.05f;
}

TEST_F(Paths, AreSampledByDistanceAcrossRepeatedPoints)
{
    Path path({{0, 0, 0}, {0, 0, 0}, {3, 0, 0}});
    // The shared point (3, 0, 0) stays in twice, which makes five points with indices 0 to 4 and a
    // length of 3 + 4.
    path.Append(std::array{Path({{3, 0, 0}, {3, 0, 4}})});
    EXPECT_EQ(path.Length(), 7);

    // Distances outside 0 to 7 stop at the ends. At 5 the first 3 are used up, which leaves 2 of
    // the second stretch: (3, 0, 2).
    const std::tuple<float, Vec3, Vec3> cases[] = {{-1, {0, 0, 0}, axis::forward},
                                                   {1, {1, 0, 0}, axis::right},
                                                   {3, {3, 0, 0}, axis::right},
                                                   {5, {3, 0, 2}, axis::forward},
                                                   {9, {3, 0, 4}, axis::forward}};
    for (const auto& [along, place, facing] : cases) {
        Quat heading;
        EXPECT_THAT(path.GetPointAtDistance(along, heading), IsAt(place)) << along;
        EXPECT_THAT(heading * axis::forward, IsAt(facing)) << along;
    }

    path.RemovePoint(5);
    ExpectError("RemovePoint error point 5");
    path.RemovePoint(4);
    EXPECT_EQ(path.Length(), 3);
}

TEST_F(Paths, AFollowerRunsFromHeadToTailWithItsTrainAndEndsOnce)
{
    auto& follower = Instantiate(Node().With<PathFollower>()).Get<PathFollower>();
    GameObject& train = Instantiate(Node().Children(Node(), Node()));
    int ends = 0;
    follower.positionElasticity = 1000;
    follower.AdditionBegin = -3;
    follower.AdditionLength = -2;
    follower.onEnd = [&] { ++ends; };
    follower.Reset(Path({{0, 0, 0}, {10, 0, 0}}));
    // Head and tail lengthen the route to 2 + 10 + 3 = 15. At (2, 0, 0) the follower has gone 4,
    // so the first wagon is at 4 - 3 = 1, and the second, at -1, is held at the start.
    follower.SetHead({0, 0, -2});
    follower.SetTail({10, 0, 3});
    follower.Addition = train;

    RunFrames(48);
    EXPECT_THAT(follower.GetObject().Position(), IsAt(Vec3(2, 0, 0)));
    EXPECT_THAT(train.Child(0).Position(), IsAt(Vec3(0, 0, -1)));
    EXPECT_THAT(train.Child(1).Position(), IsAt(Vec3(0, 0, -2)));
    RunSeconds(5);
    EXPECT_THAT(follower.GetObject().Position(), IsAt(Vec3(10, 0, 3)));
    EXPECT_EQ(ends, 1);
}

struct Bot : ActionBot {
    Routine DoAction(ActionBase&) override
    {
        ++begun;
        // Both actions share one signal, so it is reset first; otherwise the call that ended the
        // last action could end this one too.
        signal.Reset();
        co_await signal.Wait();
    }

    WaitForAction signal;
    int begun = 0;
};

TEST_F(Paths, ABotTakesItsActionsInTurnAndCanBeSentOffAsItStops)
{
    Bot& bot = Instantiate(Node().With<Bot>()).Get<Bot>();
    const auto action = std::make_shared<ActionBase>();
    // The callback gives the bot two more actions while it is stopping, and passes no callback
    // with them, so the count ends at four.
    bot.SetActions({action, action}, [&](ActionBot&) {
        bot.SetActions({action, action});
        bot.RunActions();
    });
    bot.RunActions();
    for (int begun = 1; begun <= 4; ++begun) {
        RunFrames(5);
        EXPECT_EQ(bot.begun, begun);
        EXPECT_FALSE(bot.IsStop());
        bot.signal.Action();
    }
    RunFrames();
    EXPECT_TRUE(bot.IsStop());
}

TEST_F(Paths, TheRegistryStartsWithThoseOfItsAsset)
{
    EXPECT_TRUE(PathManager::Instance().Pathes().empty());
    Files::Replace(folder.Path() / "Pathes.json", R"({"a": {"points": [{"x":0,"y":0,"z":0}, {"x":3,"y":0,"z":4}]}})");
    // The folder is set before the restart because the registry is filled as the engine starts.
    options.assetFolder = folder.Path();
    RestartEngine();
    EXPECT_EQ(PathManager::Instance().GetPath("a")->Length(), 5);
    EXPECT_EQ(PathManager::Instance().GetPath("b"), nullptr);
}

} // namespace
} // namespace qb
