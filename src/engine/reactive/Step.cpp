/*
 * Runs coroutines from frame to frame. Start wraps a routine in a fiber, runs it to its first wait
 * and keeps it in a list that is polled in the engine's Routines phase. A wait parks the fiber
 * with the innermost suspended coroutine, a wake frame and perhaps a condition; Poll resumes it
 * there, while a pending result wakes it directly. As a step finishes, control passes to the step
 * that awaited it, within the same resume.
 */
#include "engine/reactive/Step.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <array>

namespace qb {
namespace {

constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();

// Frames are kept in sizes of whole grains; a larger frame than the largest kind goes back to the heap.
constexpr std::size_t frameGrain = 64;
constexpr std::size_t frameKinds = 64;

// Each thread keeps the frames that it freed, and gives them back to the heap as it ends.
class FreeFrames {
public:
    FreeFrames(const FreeFrames&) = delete;
    FreeFrames() = default;
    ~FreeFrames()
    {
        // The lists are left empty, so that a routine made later, as a static object ends, takes its room from the
        // heap.
        ended = true;
        for (Frame*& first : lists)
            while (first)
                ::operator delete(std::exchange(first, first->next));
    }

    static std::optional<std::size_t> KindOf([[maybe_unused]] std::size_t size)
    {
#ifdef __SANITIZE_ADDRESS__
        // The sanitizers must see each frame end.
        return std::nullopt;
#else
        // Sizes 1 to 64 are kind 0, 65 is kind 1 and 4096 is kind 63, the last; 4097 goes to the
        // heap.
        const std::size_t kind = (std::max<std::size_t>(size, 1) - 1) / frameGrain;
        return kind < frameKinds ? std::optional(kind) : std::nullopt;
#endif
    }

    void* Take(std::size_t kind)
    {
        if (Frame* frame = lists[kind]) {
            lists[kind] = frame->next;
            return frame;
        }
        // Room for the whole kind, not just for this frame, since any frame of the kind may take
        // it next: 100 bytes get 128.
        return ::operator new((kind + 1) * frameGrain);
    }

    void Give(void* room, std::size_t kind) noexcept
    {
        // A frame that outlives the thread's lists, as a routine held by a static object may, goes back at once.
        if (ended)
            ::operator delete(room);
        else
            lists[kind] = ::new (room) Frame{lists[kind]};
    }

private:
    struct Frame {
        Frame* next;
    };
    std::array<Frame*, frameKinds> lists{};
    bool ended = false;
};

thread_local FreeFrames freeFrames;

} // namespace

void* detail::AllocateFrame(std::size_t size)
{
    const auto kind = FreeFrames::KindOf(size);
    return kind ? freeFrames.Take(*kind) : ::operator new(size);
}

// The size must be the one given to AllocateFrame, as it alone decides which list the room joins.
void detail::FreeFrame(void* frame, std::size_t size) noexcept
{
    if (const auto kind = FreeFrames::KindOf(size))
        freeFrames.Give(frame, *kind);
    else
        ::operator delete(frame);
}

class detail::Fiber : public std::enable_shared_from_this<Fiber> {
public:
    Fiber(const Scope& owner, Routine started)
        : lifetime(owner.GetToken()), routine(std::move(started)), parkedAt(routine.handle)
    {
        // Each awaited step copies this pointer from its caller, so a wait at any depth finds the
        // fiber to park.
        routine.handle.promise().fiber = this;
    }

    void Park(std::coroutine_handle<> at, std::int64_t frame, std::function<bool()> test)
    {
        parkedAt = at;
        wakeFrame = frame;
        condition = std::move(test);
    }

    void Poll(std::int64_t frame)
    {
        if (wakeFrame > frame || !lifetime.IsAlive())
            return;
        bool ready = true;
        // A test that throws leaves ready true, but the fiber has then ended and Resume does
        // nothing. After a false result the wake frame stays as it was, so the next poll tests
        // again.
        if (condition && !Guard("routine", [&] { ready = condition(); }))
            End();
        if (ready)
            Resume();
    }

    void Resume()
    {
        if (!lifetime.IsAlive())
            return;
        // Set before resuming, so that no poll resumes the routine again until it has parked
        // itself anew.
        wakeFrame = never;
        parkedAt.resume();
        if (routine.handle.done() && !std::exchange(finished, true)) {
            End();
            // Rethrows the error that the routine ended with, if any, so that Guard can deal with
            // it.
            Guard("routine", [this] { routine.await_resume(); });
        }
    }

    void End() { Subscription(lifetime).Dispose(); }

    Lifetime lifetime;

private:
    Routine routine;
    std::coroutine_handle<> parkedAt;
    std::int64_t wakeFrame = never;
    std::function<bool()> condition;
    bool finished = false;
};

namespace {

class Routines {
public:
    Routines()
    {
        Engine::Get().On(Phase::Routines).Subscribe(scope, [this] { Poll(); });
        // Their locals may refer to any manager, so they go before the managers do.
        Engine::Get().closing.Subscribe(scope, [this] { std::exchange(fibers, {}); });
    }

    Subscription Start(const Scope& owner, Routine routine)
    {
        // A copy of the pointer, since the routine may start others as it runs and so move the
        // vector's contents.
        const auto fiber = fibers.emplace_back(
            std::allocate_shared<detail::Fiber>(detail::FrameAllocator<detail::Fiber>(), owner, std::move(routine)));
        fiber->Resume();
        return Subscription(fiber->lifetime);
    }

private:
    void Poll()
    {
        const std::int64_t frame = Time::Frame();
        // Goes by index and rereads the size, as a polled routine may start others and make the
        // vector grow.
        for (std::size_t index = 0; index < fibers.size(); ++index)
            fibers[index]->Poll(frame);

        // The locals of a routine may start others as they are destroyed, so it leaves the list first.
        for (auto& fiber : fibers)
            if (!fiber->lifetime.IsAlive())
                ended.push_back(std::move(fiber));
        std::erase(fibers, nullptr);
        ended.clear();
    }

    Scope scope;
    std::vector<std::shared_ptr<detail::Fiber>> fibers;
    std::vector<std::shared_ptr<detail::Fiber>> ended;
};

struct ConditionWait : std::suspend_always {
    explicit ConditionWait(const std::function<bool()>& condition) : condition(condition) {}

    void await_suspend(std::coroutine_handle<Routine::promise_type> at) const
    {
        // WaitUntil has already tested once in this frame. The condition lives in its coroutine
        // frame, which outlasts the wait, so a reference will do.
        detail::Park(*at.promise().fiber, at, Time::Frame() + 1, std::cref(condition));
    }

    const std::function<bool()>& condition;
};

} // namespace

void detail::Park(Fiber& fiber, std::coroutine_handle<> at, std::int64_t wakeFrame, std::function<bool()> condition)
{
    fiber.Park(at, wakeFrame, std::move(condition));
}

std::weak_ptr<detail::Fiber> detail::ParkUntilWoken(Fiber& fiber, std::coroutine_handle<> at)
{
    fiber.Park(at, never, {});
    return fiber.weak_from_this();
}

void detail::Wake(const std::weak_ptr<Fiber>& fiber)
{
    if (const auto waiting = fiber.lock())
        waiting->Resume();
}

// Call it only while an exception is being handled, as a bare throw ends the program otherwise.
// Anything not derived from std::exception passes through.
StepError detail::CurrentStepError()
{
    try {
        throw;
    } catch (const StepError& error) {
        return error;
    } catch (const std::exception& error) {
        Log::CurrentException("step");
        return StepError(error.what());
    }
}

Subscription Start(const Scope& owner, Routine routine)
{
    return Global<Routines>().Start(owner, std::move(routine));
}

detail::FrameWait WaitSeconds(double seconds)
{
    return detail::FrameWait(Time::FrameAt(Time::Now() + seconds));
}

detail::FrameWait WaitFrames(int frames)
{
    // Zero or less still waits one frame.
    return detail::FrameWait(Time::Frame() + std::max(frames, 1));
}

detail::FrameWait NextFrame()
{
    return WaitFrames(1);
}

detail::FrameWait WaitForever()
{
    return detail::FrameWait(never);
}

Routine WaitUntil(std::function<bool()> condition)
{
    if (!condition())
        co_await ConditionWait(condition);
}

Routine WhenAll(const Scope& owner, Routine first, Routine second)
{
    const Pending<> both;
    // Goes from 2 to 0 as the steps succeed. A failed step leaves it alone, so Resolve is not
    // called after an error.
    const auto running = std::make_shared<int>(2);
    const auto onDone = [both, running] {
        if (--*running == 0)
            both.Resolve();
    };
    const auto onError = [both](const StepError& error) { both.Fail(error); };
    Start(owner, std::move(first), onDone, onError);
    Start(owner, std::move(second), onDone, onError);
    co_await both;
}

} // namespace qb
