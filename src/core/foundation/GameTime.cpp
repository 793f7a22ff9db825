/*
 * Runs actions in later frames, timed by the device's wall clock. Schedule() hands next-frame work
 * to Timer and longer waits to the DelayAction() routine, while SchedulePeriodic() installs a
 * check that compares the clock with the next due moment in every frame. Both kinds of wait read
 * GameTime::Now(), and the Unix conversions stand apart from them.
 */
#include "core/foundation/GameTime.h"

#include "core/foundation/NumberText.h"
#include "engine/core/Time.h"
#include "engine/reactive/Step.h"
#include "engine/reactive/Timer.h"

namespace qb {
namespace {

Routine DelayAction(TimeSpan dueTime, GameTimeScheduler::Action action)
{
    const DateTime start = GameTime::Now();
    // The wait comes before the check, so even a span that is already over costs one frame.
    do
        co_await NextFrame();
    while (GameTime::Now() - start < dueTime);
    action();
}

// A frame's check of a periodic timer: it fires on a grid of periods from now, at most once a frame.
auto PeriodicAction(TimeSpan period, GameTimeScheduler::Action action)
{
    return [period, end = GameTime::Now() + period, action = std::move(action)]() mutable {
        if (GameTime::Now() < end)
            return;
        // Adding to `end`, not to the current time, keeps the grid. With a period of 10 seconds
        // and a pause until second 35, the action fires in three successive frames, for 10, 20 and
        // 30, and then waits for 40.
        end += period;
        action();
    };
}

} // namespace

DateTime GameTimeScheduler::Now() const
{
    return GameTime::Now();
}

Subscription GameTimeScheduler::Schedule(const Scope& owner, Action action) const
{
    return Timer::NextFrame(owner, std::move(action));
}

Subscription GameTimeScheduler::Schedule(const Scope& owner, TimeSpan dueTime, Action action) const
{
    if (dueTime <= TimeSpan())
        return Schedule(owner, std::move(action));
    return Start(owner, DelayAction(dueTime, std::move(action)));
}

Subscription GameTimeScheduler::Schedule(const Scope& owner, DateTime dueMoment, Action action) const
{
    return Schedule(owner, dueMoment - Now(), std::move(action));
}

Subscription GameTimeScheduler::SchedulePeriodic(const Scope& owner, TimeSpan period, Action action) const
{
    if (period <= TimeSpan())
        return Timer::EveryFrame(owner, std::move(action));
    return Timer::EveryFrame(owner, PeriodicAction(period, std::move(action)));
}

DateTime GameTime::Now()
{
    return DateTime::FromTicks(Time::UtcTicks(), DateTimeKind::Utc);
}

std::string GameTime::ConvertDateTimeToUnix(DateTime time)
{
    return std::to_string(time.ToUniversalTime().UnixSeconds());
}

DateTime GameTime::ConvertUnixToDateTime(std::string_view unixSeconds)
{
    return DateTime::UnixEpoch().ToLocalTime().AddSeconds(NumberText::ParseDouble(unixSeconds));
}

} // namespace qb
