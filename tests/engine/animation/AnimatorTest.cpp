/*
 * Drives a small animation graph by flags, integers, triggers and direct calls, and checks the
 * order of its events, its current state and the pose of one arm. Moves builds the graph, and the
 * fixture logs events as text. Advancing and posing are separate: frames move the clips on, and
 * the arm changes when Draw runs.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

void Moves(AnimationGraph& graph)
{
    using enum Channel;
    // The order counts: with both conditions met, walk is taken before lift.
    graph.State("stand", 1).Loop().To("walk", {When::Flag("go")}).To("lift", {When::Integer("lane", 2)});
    graph.State("walk", 1)
        .Loop()
        .Swing("Arm", X, 2)
        .Event(1, "end")
        .Event(0, "begin")
        .Event(0.5f, "step", 7)
        .To("stand", {When::Flag("go", false)});
    graph.State("lift", 0.5f).FadeIn(0.2f).Hold("Arm", Y, 4).Event(0.25f, "say", "up").Then("drop");
    graph.State("drop", 0.5f).Keys("Body/Arm", Scale, {{0, 1}, {0.5f, 3}}).Event(0.5f, "dropped");
    graph.OnTrigger("lift");
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest()
    {
        animator.events.Subscribe(scope, [this](const AnimationEvent& event) {
            log += event.name + event.text + (event.number ? std::to_string(event.number) : "") + ' ';
        });
    }

    void Draw() { engine->On(Phase::Pose).Emit(); }

    GameObject& worker =
        Instantiate(Node("Worker").With<Animator>(Moves).Children(Node("Body").Children(Node("Arm").At({1, 1, 0}))));
    Animator& animator = worker.Get<Animator>();
    GameObject& arm = worker.At("Body/Arm");
    std::string log;
};

TEST_F(AnimatorTest, EventsFireOnceAndInOrderAtAnySpeed)
{
    for (const int frames : {150, 50, 3, 1}) {
        log.clear();
        animator.SetBool("go", true);
        animator.PlayFromStart("walk");
        // Whatever the frame count, this adds up to 2.4 s of a one-second clip: 150 frames at
        // speed 0.96, or a single frame at 144.
        animator.speed = 2.4f * 60 / frames;
        RunFrames(frames);
        EXPECT_EQ(log, "begin step7 end begin step7 end begin ") << frames;
        EXPECT_NEAR(animator.NormalizedTime(), 2.4, 1e-4);
    }
}

TEST_F(AnimatorTest, OneLongStepRunsThroughClipEndsAndUsesUpTheTrigger)
{
    // Ten seconds outlast lift and drop at half a second each. Since the trigger is used up, lift
    // does not start again in the two seconds after.
    animator.SetTrigger("lift");
    animator.Advance(10);
    RunSeconds(2);
    EXPECT_EQ(log, "sayup dropped ");
    EXPECT_EQ(animator.StateName(), "drop");
    EXPECT_EQ(animator.NormalizedTime(), 1);
}

TEST_F(AnimatorTest, FollowsFlagsAndIntegers)
{
    animator.SetBool("go", true);
    animator.SetInteger("lane", 2);
    RunFrames();
    EXPECT_EQ(animator.StateName(), "walk");
    animator.SetBool("go", false);
    // One frame goes through stand and on to lift, since lane is still 2.
    RunFrames();
    EXPECT_EQ(animator.StateName(), "lift");
}

TEST_F(AnimatorTest, HandlersMayPlayAnotherStateOrHideTheObject)
{
    // The rest of the 10 s carries on in lift until say, at 0.25 s, hides the object; no second
    // dropped follows.
    animator.On(scope, "dropped", [&] { animator.Play("lift"); });
    animator.On(scope, "say", [&] { worker.SetActive(false); });
    animator.Play("drop");
    animator.Advance(10);
    EXPECT_EQ(log, "dropped sayup ");

    animator.SetTrigger("lift");
    worker.SetActive(true);
    // Hiding drops the pending trigger and the state, so the graph is back in stand.
    worker.SetActive(false);
    worker.SetActive(true);
    RunFrames();
    EXPECT_EQ(animator.StateName(), "stand");
}

TEST_F(AnimatorTest, PlayLeavesARunningClipAloneAndRestartsAFinishedOne)
{
    animator.Play("drop");
    RunFrames(15);
    // The clip is halfway, at 0.25 s of 0.5, and goes on from there; a restart would put off
    // dropped beyond the next 15 frames.
    animator.Play("drop");
    RunFrames(15);
    EXPECT_EQ(log, "dropped ");
    animator.Play("drop");
    EXPECT_EQ(animator.NormalizedTime(), 0);
    Await(animator.PlayToEnd("drop"));
    EXPECT_EQ(log, "dropped dropped ");
    EXPECT_THROW(animator.Play("fly"), std::logic_error);
}

TEST_F(AnimatorTest, PosesOnlyForDrawingAndFadesBetweenStates)
{
    animator.SetBool("go", true);
    RunFrames(15);
    EXPECT_EQ(arm.LocalPosition(), Vec3(1, 1, 0));
    Draw();
    EXPECT_NEAR(arm.LocalPosition().x, 3, 1e-4);

    animator.SetTrigger("lift");
    // 6 frames are 0.1 s, half of the 0.2 s fade, so the arm is midway between (3, 1, 0), where
    // walk was left, and (1, 5, 0).
    RunFrames(6);
    Draw();
    EXPECT_NEAR(distance(arm.LocalPosition(), Vec3(2, 3, 0)), 0, 1e-4);
}

TEST_F(AnimatorTest, ACopyMovesItsOwnPartsFromTheirTrueRest)
{
    animator.PlayFromStart("lift");
    Draw();
    // Copied while the arm is lifted to 5; the copy must still know 1 as its rest.
    GameObject& copy = Instantiate(worker, nullptr);
    copy.Get<Animator>().PlayFromStart("stand");
    Draw();
    EXPECT_EQ(copy.At("Body/Arm").LocalPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(arm.LocalPosition(), Vec3(1, 5, 0));
}

} // namespace
} // namespace qb
