/*
 * Pins down when subscribers are told of a value and in what order, and what happens when they
 * change the source or its subscribers while being told. Handlers made by Record append to one
 * list, which the tests compare with the expected calls; clearing a scope ends the subscriptions
 * it owns.
 */
#include "engine/reactive/Reactive.h"

#include "engine/reactive/ReactiveMap.h"
#include "engine/reactive/Timer.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

using testing::ElementsAre;

struct ReactiveTest : EngineTest {
    auto Record(int offset = 0)
    {
        // The offset marks the handler: 102 is the value 2 seen by the one made with 100.
        return [this, offset](int value) { seen.push_back(value + offset); };
    }

    Reactive<int> value{1};
    std::vector<int> seen;
};

TEST_F(ReactiveTest, TellsTheCurrentValueThenEachChangeInOrderUntilTheOwnerEnds)
{
    value.Subscribe(scope, Record());
    value.OnChange(scope, Record(100));
    value.Set(2);
    value.Set(2);
    scope.Clear();
    value.Set(3);
    EXPECT_THAT(seen, ElementsAre(1, 2, 102));
}

TEST_F(ReactiveTest, NobodyIsLeftWithAnOlderValueWhenAHandlerSetsItAgain)
{
    // Setting 9 makes this handler set 5 before the second one is reached. The second is then told
    // 5 once and never 9.
    value.OnChange(scope, [&](int next) { value.Set(std::min(next, 5)); });
    value.OnChange(scope, Record());
    value.Set(9);
    EXPECT_THAT(seen, ElementsAre(5));
}

TEST_F(ReactiveTest, AHandlerMaySubscribeDisposeThrowAndDestroyTheSource)
{
    auto source = std::make_unique<Reactive<int>>();
    Subscription disposed;
    // On 1 this drops the 200 handler before its turn, adds one that is told 1 at once (101) and
    // throws, yet the last handler still gets its 1. On 2 it destroys the source, and nobody after
    // it is told.
    source->OnChange(scope, [&](int next) {
        if (next == 2)
            return source.reset();
        disposed.Dispose();
        source->Subscribe(scope, Record(100));
        throw std::runtime_error("broken view");
    });
    disposed = source->OnChange(scope, Record(200));
    source->OnChange(scope, Record());

    source->Set(1);
    source->Set(2);
    EXPECT_THAT(seen, ElementsAre(101, 1));
    ExpectError("broken view");
}

TEST_F(ReactiveTest, AnEventRunsASnapshotButNeverForAnOwnerThatHasEnded)
{
    Event<int> event;
    Scope shortLived;
    // Raise(1) still reaches the 100 handler after RemoveAll, but not the one whose scope was
    // cleared, nor the new one, which first hears 2.
    event.Subscribe(scope, [&] {
        event.RemoveAll();
        shortLived.Clear();
        event.Subscribe(scope, Record(300));
    });
    event.Subscribe(scope, Record(100));
    event.Subscribe(shortLived, Record(200));
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(seen, ElementsAre(101, 302));
}

TEST_F(ReactiveTest, CombinesTheLatestValuesEvenOfASourceThatIsGone)
{
    auto factor = std::make_unique<Reactive<int>>(10);
    CombineLatest(
        scope, [&](int a, int b) { seen.push_back(a * b); }, value, *factor);
    factor->Set(20);
    factor.reset();
    value.Set(2);
    EXPECT_THAT(seen, ElementsAre(10, 20, 40));
}

TEST_F(ReactiveTest, DebounceKeepsTheLastOfABurstAndThrottleTheFirst)
{
    value.OnChange(scope, Debounce(scope, 1, Record(100)));
    value.OnChange(scope, ThrottleFirst(1, Record(200)));
    // The values are set at 0, 0.5 and 1 s. The throttle lets 2 and 4 through; the debounce passes
    // the 4 on at 2 s.
    for (int next : {2, 3, 4}) {
        value.Set(next);
        RunSeconds(0.5);
    }
    RunSeconds(1);
    EXPECT_THAT(seen, ElementsAre(202, 204, 104));
}

TEST_F(ReactiveTest, AMapWritesThroughToTheOneItWraps)
{
    std::map<int, int> stored{{1, 10}};
    ReactiveMap<int, int> map;
    map.Wrap(stored);
    map.added.Subscribe(scope, [&](int key, int) { seen.push_back(key); });
    map.replaced.Subscribe(scope, [&](int, int next) { seen.push_back(next); });
    map.Set(1, 11);
    map.Set(2, 20);
    EXPECT_THAT(seen, ElementsAre(11, 2));
    EXPECT_EQ(stored, (std::map<int, int>{{1, 11}, {2, 20}}));
}

TEST_F(ReactiveTest, TimersFireOnTheirFrameAndNeverInsideTheCall)
{
    const auto frame = [&] { seen.push_back(static_cast<int>(Time::Frame())); };
    Timer::After(scope, 0, [&] {
        frame();
        Timer::After(scope, 0, frame);
    });
    Timer::After(scope, 0.1f, frame);
    Timer::After(scope, 0.05, frame).Dispose();
    // At 60 frames a second 0.125 s is 7.5 frames: this fires on 8, 15, 23 and 30, so the rounding
    // does not add up.
    Timer::Every(scope, 0.125, frame);
    EXPECT_TRUE(seen.empty());
    RunFrames(30);
    scope.Clear();
    RunFrames(30);
    EXPECT_THAT(seen, ElementsAre(1, 2, 6, 8, 15, 23, 30));
}

} // namespace
} // namespace qb
