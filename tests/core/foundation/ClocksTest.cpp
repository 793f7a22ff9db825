/*
 * Checks timers and clock readings against the fixture's clock, which the tests move by hand.
 * Moving it fires nothing by itself: due timers run in the frames that follow, so a test advances
 * the clock first and then runs frames.
 */
#include "core/foundation/GameTime.h"
#include "core/foundation/SystemTime.h"
#include "core/foundation/TimeHelper.h"
#include "support/EngineTest.h"

namespace qb {

using ClocksTest = EngineTest;

TEST_F(ClocksTest, AWallClockTimerCountsTimeAwayAndEndsWithItsOwner)
{
    std::string fired;
    Scope panel;
    const GameTimeScheduler scheduler = GameTime::Scheduler();
    // A delay below zero is due at once, yet it fires in the next frame and not inside this call.
    scheduler.Schedule(scope, TimeSpan::FromSeconds(-1), [&] { fired += "a"; });
    scheduler.Schedule(scope, TimeSpan::FromHours(1), [&] { fired += "b"; });
    scheduler.Schedule(panel, TimeSpan::FromHours(1), [&] { fired += "c"; });
    scheduler.Schedule(scope, GameTime::Now().AddDays(1), [&] { fired += "d"; });
    EXPECT_EQ(fired, "");
    RunFrames();
    EXPECT_EQ(fired, "a");
    // Timer c is due together with b, so only the clearing of its scope can keep it silent. Timer
    // d is a day away and stays pending.
    panel.Clear();
    clock.Advance(3600);
    RunFrames();
    EXPECT_EQ(fired, "ab");
}

TEST_F(ClocksTest, APeriodicTimerCatchesUpFrameByFrameAndOutlivesAnError)
{
    int fired = 0;
    const Subscription timer = GameTime::Scheduler().SchedulePeriodic(scope, TimeSpan::FromSeconds(1), [&] {
        // The error is reported, but the timer must go on.
        if (++fired == 2)
            throw std::runtime_error("slipped");
    });
    clock.Advance(10);
    // Ten firings are overdue after the jump, and each frame makes up for one, so four frames give
    // four.
    RunFrames(4);
    EXPECT_EQ(fired, 4);
    ExpectError("slipped");
    // The other six follow. The 58 frames so far last less than a second, so the eleventh firing
    // comes only with the four frames after them.
    RunFrames(54);
    EXPECT_EQ(fired, 10);
    RunFrames(4);
    EXPECT_EQ(fired, 11);
    timer.Dispose();
    RunSeconds(2);
    EXPECT_EQ(fired, 11);
}

TEST_F(ClocksTest, TheServerClockIgnoresTheDeviceAndSmallDrift)
{
    SystemTime::SetTime(1'700'000'000'000);
    clock.Advance(2.4);
    clock.Shift(86'400);
    // The server clock stands at 1,700,000,002.4. The first two stamps are 9.5 seconds ahead and
    // 9.4 behind, and the third lies years back; none of them moves it. The stamp after the loop
    // is 10.4 seconds behind and is taken.
    for (const double stamp : {1'700'000'011'900.0, 1'699'999'993'000.0, 1'500'000'000'000.0}) {
        SystemTime::RefreshTime(stamp);
        EXPECT_EQ(SystemTime::GetTime(), 1'700'000'002) << stamp;
    }
    SystemTime::RefreshTime(1'699'999'992'000);
    EXPECT_EQ(SystemTime::GetTime(), 1'699'999'992);
    EXPECT_TRUE(SystemTime::IsSameDay(DateTime(2023, 11, 14)));
    // The same month and day in another year is not the same day.
    EXPECT_FALSE(SystemTime::IsSameDay(DateTime(2022, 11, 14)));
}

TEST_F(ClocksTest, ReadingsFollowTheirEpochsAndZones)
{
    using TimeHelper::TimeType;
    clock.utcOffsetSeconds = 7200;
    clock.Advance(2.5);
    // The large number is the count of seconds from the year 1 to 1970, where Unix time starts.
    EXPECT_EQ(GameTime::TimeSeconds(), 62'135'596'800 + startUnixSeconds + 2);
    EXPECT_EQ(TimeHelper::GetTimestampOfs(), startUnixSeconds + 7202);
    EXPECT_EQ(TimeHelper::GetTimestampOfNow(TimeType::Second), startUnixSeconds + 2);
    clock.Advance(1);
    // Halves go to the even second: 2.5 gave 2 above, and 3.5 gives 4 here.
    EXPECT_EQ(TimeHelper::GetTimestampOfNow(TimeType::Second), startUnixSeconds + 4);
    EXPECT_EQ(TimeHelper::GetTimeWithTimeSpan(1.7e12, TimeType::Millisecond).ToString(), "2023-11-14T22:13:20Z");
    // The result is local time: one minute past the epoch, plus the offset of two hours.
    EXPECT_EQ(GameTime::ConvertUnixToDateTime("60"), DateTime(1970, 1, 1, 2, 1));
    EXPECT_EQ(GameTime::ConvertDateTimeToUnix(DateTime(1970, 1, 1, 2, 1)), "60");
}

} // namespace qb
