/*
 * Checks coroutine steps: they start when awaited or given to an owner, hand values and errors on
 * to whoever awaits them, and stop when the owner's scope is cleared. Answer, AddTo and Collect
 * are the routines put to work; the frame count, at 60 a second, shows how long they took.
 */
#include "engine/reactive/Step.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <thread>

namespace qb {
namespace {

using StepTest = EngineTest;

Step<int> Answer(int value, double seconds)
{
    co_await WaitSeconds(seconds);
    if (value < 0)
        throw StepError("Negative", "inner");
    co_return value;
}

// The sum is held by reference and must outlive the routine. A thrown error leaves it unchanged.
Routine AddTo(int& sum, int value, double seconds)
{
    sum += co_await Answer(value, seconds);
}

TEST_F(StepTest, IsLazyAndChainsValuesAndErrors)
{
    int sum = 0;
    Routine step = AddTo(sum, 2, 0.5);
    RunSeconds(1);
    EXPECT_EQ(sum, 0);
    // The second that ran before this did not start the step, so 60 idle frames and 30 of its own
    // make 90.
    Await(std::move(step));
    EXPECT_EQ(sum, 2);
    EXPECT_EQ(Time::Frame(), 90);
    EXPECT_EQ(Await(Answer(7, 0)), 7);

    std::string failure;
    Start(
        scope, AddTo(sum, -1, 0), [] { FAIL(); },
        [&](const StepError& error) { failure = error.Message() + error.Inner(); });
    // Without an error handler the failure is reported as an error, which ExpectError below
    // accounts for.
    Start(scope, AddTo(sum, -1, 0));
    RunFrames();
    EXPECT_EQ(failure, "Negativeinner");
    ExpectError("Negative");
}

TEST_F(StepTest, JoinsTwoAndLetsTheOtherGoOnAfterAnError)
{
    int sum = 0;
    Await(WhenAll(scope, AddTo(sum, 1, 1), AddTo(sum, 2, 2)));
    EXPECT_EQ(Time::Frame(), 120);
    // The error ends the join after one second with the sum still 3; the other routine adds its 4
    // a second later.
    EXPECT_THROW(Await(WhenAll(scope, AddTo(sum, -1, 1), AddTo(sum, 4, 2))), StepError);
    EXPECT_EQ(sum, 3);
    RunSeconds(1);
    EXPECT_EQ(sum, 7);
}

Routine Collect(Pending<int> answer, const bool& open, std::shared_ptr<int> result)
{
    const int value = co_await answer;
    Routine opened = WaitUntil([&] { return open; });
    co_await opened;
    *result = value;
}

TEST_F(StepTest, WaitsForCallbacksAndConditionsAndStopsWithItsOwner)
{
    bool open = false;
    const auto kept = std::make_shared<int>();
    const auto dropped = std::make_shared<int>();
    const Pending<int> first;
    const Pending<int> second;
    Scope shortLived;
    Start(scope, Collect(first, open, kept));
    Start(shortLived, Collect(second, open, dropped));

    first.Resolve(5);
    // The first answer stands: 5 is what comes out in the end, not 6.
    first.Resolve(6);
    RunFrames(3);
    EXPECT_EQ(*kept, 0);

    open = true;
    shortLived.Clear();
    second.Resolve(5);
    RunFrames();
    EXPECT_EQ(*kept, 5);
    EXPECT_EQ(*dropped, 0);
    EXPECT_EQ(dropped.use_count(), 1) << "a stopped routine lets go of what it held";
}

Routine Nothing()
{
    co_return;
}

// An object that a thread made before its first routine ends after the thread's lists of freed frames have gone.
struct MakesRoutinesAsItEnds {
    ~MakesRoutinesAsItEnds()
    {
        for (int i = 0; i < 3; ++i)
            Routine late = Nothing();
    }
};

TEST(StepFramesTest, ARoutineMadeAfterItsThreadsFreedFramesHaveGoneTakesFreshRoom)
{
    std::thread([] {
        // Thread-local objects end in reverse order of their making, so this has to come before
        // the first routine.
        thread_local MakesRoutinesAsItEnds endsLast;
        static_cast<void>(endsLast);
        Routine first = Nothing();
        Routine second = Nothing();
    }).join();
}

} // namespace
} // namespace qb
