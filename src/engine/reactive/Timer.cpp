/*
 * Holds the program's pending timers in one list and fires the due ones whenever the engine's
 * Timers phase runs. The public functions reduce their arguments to a delay and an optional period
 * and pass them to a shared Timers object. A new timer waits in `started` until the next Fire
 * moves it into `entries`, where it stays until its lifetime has ended.
 */
#include "engine/reactive/Timer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <optional>

namespace qb {
namespace {

class Timers {
public:
    Timers()
    {
        Engine::Get().On(Phase::Timers).Subscribe(scope, [this] { Fire(); });
    }

    Subscription Add(const Scope& owner, double delay, std::optional<double> period, Timer::Action action)
    {
        const double due = Time::Now() + delay;
        started.push_back({Lifetime(owner.GetToken()), Time::FrameAt(due), due, period, std::move(action)});
        return Subscription(started.back().lifetime);
    }

private:
    struct Entry {
        Lifetime lifetime;
        std::int64_t dueFrame;
        double dueSeconds;
        std::optional<double> period;
        Timer::Action action;
    };

    void Fire()
    {
        // Appending keeps `entries` in starting order, which is also the firing order within a
        // pass.
        std::move(started.begin(), started.end(), std::back_inserter(entries));
        started.clear();

        const std::int64_t frame = Time::Frame();
        for (Entry& entry : entries) {
            if (entry.dueFrame > frame || !entry.lifetime.IsAlive())
                continue;
            // The next due time counts from the last one, not from now: a start at 10 s with
            // period 0.5 gives 10.5, 11, 11.5, however late a firing is. A period of 0 leaves the
            // timer due, so it fires in each pass.
            if (entry.period)
                entry.dueFrame = Time::FrameAt(entry.dueSeconds += *entry.period);
            else
                Subscription(entry.lifetime).Dispose();
            Guard("timer", entry.action);
        }
        std::erase_if(entries, [](const Entry& entry) { return !entry.lifetime.IsAlive(); });
    }

    Scope scope;
    std::vector<Entry> entries;
    std::vector<Entry> started; // kept apart, so that an action may start timers while `entries` is walked
};

} // namespace

Subscription Timer::After(const Scope& owner, double seconds, Action action)
{
    return Global<Timers>().Add(owner, seconds, std::nullopt, std::move(action));
}

Subscription Timer::AfterFrames(const Scope& owner, int frames, Action action)
{
    return After(owner, static_cast<double>(frames) / Time::framesPerSecond, std::move(action));
}

Subscription Timer::Every(const Scope& owner, double period, Action action)
{
    return Every(owner, period, period, std::move(action));
}

Subscription Timer::Every(const Scope& owner, double first, double period, Action action)
{
    return Global<Timers>().Add(owner, first, period, std::move(action));
}

} // namespace qb
