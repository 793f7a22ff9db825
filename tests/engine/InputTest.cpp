/*
 * Checks that touch phases queued together are handed out over successive frames.
 */
#include "engine/core/Input.h"

#include "support/EngineTest.h"

namespace qb {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AGestureWithinOneFrameIsSeenPhaseByPhase)
{
    using enum TouchPhase;
    Input::QueueTouch(0, Began, {0, 0});
    Input::QueueTouch(0, Moved, {1, 0});
    Input::QueueTouch(0, Moved, {3, 0});
    Input::QueueTouch(0, Ended, {3, 0});
    Input::QueueTouch(0, Began, {9, 0});

    // The moves from 0 to 1 and from 1 to 3 merge into one delta of 3. With the queue empty, the
    // finger rests.
    const std::pair<TouchPhase, float> frames[] = {{Began, 0}, {Moved, 3}, {Ended, 0}, {Began, 0}, {Stationary, 0}};
    for (const auto& [phase, moved] : frames) {
        RunFrames();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].delta.x, moved);
    }
}

} // namespace
} // namespace qb
