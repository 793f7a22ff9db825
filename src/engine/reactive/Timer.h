#pragma once

#include "engine/core/InlineFunction.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/reactive/HandlerList.h"

#include <functional>

namespace qb {

// Timers in game time. None fires in the frame that starts it, so a delay of 0 means the next frame. Those due in the
// same frame fire in the order in which they were started.
class Timer {
public:
    using Action = InlineFunction<void()>;

    static Subscription After(const Scope& owner, double seconds, Action action);
    static Subscription AfterFrames(const Scope& owner, int frames, Action action);
    static Subscription NextFrame(const Scope& owner, Action action)
    {
        return AfterFrames(owner, 1, std::move(action));
    }

    // Repeats without drift, at most once a frame. The first firing comes after one period, or after `first`.
    static Subscription Every(const Scope& owner, double period, Action action);
    static Subscription Every(const Scope& owner, double first, double period, Action action);
    static Subscription EveryFrame(const Scope& owner, Action action) { return Every(owner, 0, std::move(action)); }
};

// Wraps a handler so that it runs, with the last value, only once the calls have stopped for `seconds`. The wrapper
// must not be called after the owner is destroyed; subscribing it with the same owner sees to that.
template <class Handler>
auto Debounce(const Scope& owner, double seconds, Handler handler)
{
    return [&owner, seconds, handler = std::move(handler), waiting = Subscription()](const auto&... values) mutable {
        waiting.Dispose();
        waiting = Timer::After(owner, seconds, [handler, values...]() mutable { detail::Invoke(handler, values...); });
    };
}

// Wraps a handler so that a call runs it at once, and the calls of the following `seconds` are dropped.
template <class Handler>
auto ThrottleFirst(double seconds, Handler handler)
{
    return [seconds, handler = std::move(handler), openFrom = std::int64_t{0}](const auto&... values) mutable {
        if (Time::Frame() < openFrom)
            return;
        openFrom = Time::FrameAt(Time::Now() + seconds);
        detail::Invoke(handler, values...);
    };
}

} // namespace qb
