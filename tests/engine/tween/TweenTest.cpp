/*
 * Steps tweens frame by frame on one box and compares its position, scale and a log of callbacks
 * with worked values. A frame lasts 1/60 second, so frame counts pick the moments at which
 * something must, or must not yet, have happened. The fixture's slides are linear, which keeps
 * position proportional to time.
 */
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

class TweenTest : public EngineTest {
protected:
    std::function<void()> Note(std::string text)
    {
        return [this, text] { log += text; };
    }
    Tween Slide(float to, float seconds) { return tween::LocalMoveX(box, to, seconds, Ease::Linear); }
    float X() const { return box.LocalPosition().x; }

    GameObject& box = Instantiate(Node("Box"));
    std::string log;
};

TEST(TweenEase, EveryEaseRunsFromZeroToOneWithoutAJump)
{
    for (int ease = 0; ease <= int(Ease::InFlash); ++ease)
        for (int i = 0; i < 2000; ++i)
            ASSERT_NEAR(Eased(Ease(ease), i / 2000.f), Eased(Ease(ease), (i + 1) / 2000.f), 0.04) << ease << ' ' << i;
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.09f);
    EXPECT_LT(Eased(Ease::InOutBack, 0.2f), 0);
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndEndsOnTheExactFrame)
{
    // Delay and motion take 6 + 30 frames. The box is moved to 2 during the delay, so at frame 21,
    // halfway, the default ease has covered 3/4 of the way from 2 to 10, which is 8.
    const Tween move = tween::LocalMoveX(box, 10, 0.5f).Delay(0.1f).OnComplete(Note("complete ")).OnKill(Note("kill"));
    RunFrames(3);
    box.SetLocalPosition({2, 0, 0});
    RunFrames(18);
    EXPECT_NEAR(X(), 8, 1e-4);
    RunFrames(14);
    EXPECT_EQ(log, "");
    RunFrames();
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(log, "complete kill");
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, KillStopsInPlaceAndASpentHandleLeavesItsSuccessorAlone)
{
    const Tween first = Slide(60, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    RunFrames(10);
    first.Kill();
    RunFrames(10);
    EXPECT_NEAR(X(), 10, 1e-3);
    const Tween second = Slide(0, 1);
    first.Complete();
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(log, "kill");

    tween::KillAllOf(box);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, EndsSilentlyWithEitherOwner)
{
    Slide(1, 1).OwnedBy(scope).OnKill(Note("first"));
    scope.Clear();
    RunFrames(2);
    EXPECT_EQ(X(), 0);

    // Destroying the box drops the slide with its callback, but the sequence belongs to scope and
    // goes on to its last step.
    Sequence(scope).Append(Slide(1, 1).OnComplete(Note("second"))).AppendCallback(Note("third"));
    box.Destroy();
    RunSeconds(2);
    EXPECT_EQ(log, "third");
}

TEST_F(TweenTest, LoopsRestartAndYoyosReturn)
{
    // A pass takes 6 frames, so frame 8 is 2 frames into the way back: 6 - 2 = 4.
    Slide(6, 0.1f).Yoyo(4).OnComplete(Note("once"));
    RunFrames(8);
    EXPECT_NEAR(X(), 4, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(log, "once");

    box.SetLocalPosition({1, 0, 0});
    Slide(6, 0.1f).Relative().Loop();
    RunFrames(602);
    EXPECT_NEAR(X(), 3, 1e-2);
}

TEST_F(TweenTest, SequenceLaysItsPartsOutInTime)
{
    // In seconds: slide to 0.1, pause to 0.2, then "b", the second slide to 0.3 and beside it the
    // scale to 0.4, which sets the length at 24 frames. At frame 14, x is 6 - 2 = 4 and y is 1 +
    // 12 * 2 / 12 = 3.
    Sequence(scope)
        .Append(Slide(6, 0.1f))
        .AppendInterval(0.1f)
        .AppendCallback(Note("b"))
        .Append(Slide(0, 0.1f))
        .Join(tween::ScaleY(box, 13, 0.2f, Ease::Linear))
        .InsertCallback(0.05f, Note("a"))
        .OnComplete(Note("c"));
    RunFrames(11);
    EXPECT_EQ(log, "a");
    RunFrames(3);
    EXPECT_NEAR(X(), 4, 1e-3);
    EXPECT_NEAR(box.LocalScale().y, 3, 1e-3);
    RunFrames(9);
    EXPECT_EQ(log, "ab");
    RunFrames();
    EXPECT_EQ(log, "abc");
}

TEST_F(TweenTest, RepeatedSequencePlaysBackwardsAndCallsBackOnForwardPasses)
{
    // A pass lasts 12 frames with the callback at its start; 27 frames hold two forward starts,
    // hence two notes.
    Sequence(scope).AppendCallback(Note("a")).Append(Slide(6, 0.1f)).Append(Slide(18, 0.1f)).Yoyo();
    for (const float expected : {3, 6, 12, 18, 12, 6, 3, 0, 3}) {
        RunFrames(3);
        EXPECT_NEAR(X(), expected, 1e-3);
    }
    EXPECT_EQ(log, "aa");
}

TEST_F(TweenTest, OvershootingSequenceCallsBackOnce)
{
    // The ease dips below 0 and rises above 1, so it crosses both ends repeatedly, yet each
    // callback may run just once.
    Sequence(scope).AppendCallback(Note("a")).Append(Slide(1, 1).OnComplete(Note("b"))).WithEase(Ease::InOutBack);
    RunSeconds(2);
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, CompleteAllRunsEveryCallbackAndSparesWhatTheyStart)
{
    Tween started;
    // The slide begun in OnKill must survive the very call that triggered it, so x is still 5
    // afterwards.
    Sequence(scope).Append(Slide(5, 9)).AppendCallback(Note("pass ")).Loop(2).OnKill([&] { started = Slide(0, 1); });
    tween::Scale(box, 2, 1).Yoyo().OnComplete(Note("never")).OnKill(Note("endless"));
    tween::CompleteAll();
    EXPECT_EQ(log, "pass pass endless");
    EXPECT_EQ(X(), 5);
    EXPECT_TRUE(started.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillTheirSequenceStartTweensAndThrow)
{
    const Sequence sequence(scope);
    sequence.AppendCallback([] { throw std::runtime_error("oops"); })
        .AppendCallback([&] {
            sequence.Kill();
            for (int i = 0; i < 100; ++i)
                Slide(7, 0);
        })
        .AppendCallback(Note("never"))
        .OnKill(Note("kill"));
    RunFrames(2);
    ExpectError("oops");
    EXPECT_EQ(log, "kill");
    EXPECT_EQ(X(), 7);
}

TEST_F(TweenTest, PunchAndShakeSwingAndSettleWhereTheyBegan)
{
    tween::PunchPosition(box, {1, 0, 0}, 1, 4, 0.8f);
    tween::ShakeScale(box, 0.2f, 1);
    RunFrames(15);
    EXPECT_NEAR(X(), 1, 1e-3);
    EXPECT_NE(box.LocalScale(), Vec3(1));
    RunFrames(15);
    EXPECT_NEAR(X(), -0.6, 1e-3);
    RunFrames(30);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(box.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, RotationTakesNoShortCut)
{
    // After one of 8 seconds the turn is 90 degrees; the shortest way to 720 would be no turn at
    // all.
    tween::Rotate(box, {0, 720, 0}, 8, Ease::Linear);
    RunFrames(60);
    EXPECT_NEAR(box.Right().z, -1, 1e-3);
}

} // namespace
} // namespace qb
