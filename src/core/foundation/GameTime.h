#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Lifetime.h"

#include <functional>

namespace qb {

// The one callback, per state type, that runs a queued item: the action with its state.
template <class State>
struct QueuedAction {
    static constexpr auto Instance = [](const State& state, const auto& action) { action(state); };
};

// Timers on the device's wall clock, so that time spent in the background counts. An action never runs in the frame
// that schedules it, but in the first one at or after its moment. A negative span counts as zero.
class GameTimeScheduler {
public:
    using Action = std::function<void()>;

    DateTime Now() const;

    // Runs in the next frame, in the order of the calls.
    Subscription Schedule(const Scope& owner, Action action) const;
    Subscription Schedule(const Scope& owner, TimeSpan dueTime, Action action) const;
    Subscription Schedule(const Scope& owner, DateTime dueMoment, Action action) const;
    // Keeps to a fixed grid and fires once a frame at most: missed periods are made up in the frames that follow.
    Subscription SchedulePeriodic(const Scope& owner, TimeSpan period, Action action) const;

    // Calls action(state) in the next frame.
    template <class State, class Handler>
    void ScheduleQueueing(const Scope& owner, State state, Handler action) const
    {
        Schedule(owner, [state = std::move(state), action = std::move(action)] {
            QueuedAction<State>::Instance(state, action);
        });
    }
};

// The device's clock in UTC. The save record's device time stamps are its seconds, which count from the year 1.
class GameTime {
public:
    static DateTime Now();
    static DateTime TimeDateTime() { return Now(); }
    static std::int64_t TimeTicks() { return Now().Ticks(); }
    static std::int64_t TimeSeconds() { return TimeTicks() / TimeSpan::ticksPerSecond; }

    // Whole Unix seconds as text.
    static std::string ConvertDateTimeToUnix(DateTime time);
    // The local time of Unix seconds. Throws std::invalid_argument for a text that is no number.
    static DateTime ConvertUnixToDateTime(std::string_view unixSeconds);

    static GameTimeScheduler Scheduler() { return {}; }
};

} // namespace qb
