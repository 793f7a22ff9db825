#pragma once

#include "engine/core/Lifetime.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

// Work that takes more than one frame is written as a coroutine:
//
//     Step<Session> LogIn(std::string key)
//     {
//         co_await WaitSeconds(0.1);
//         if (key.empty())
//             throw StepError("LoginError", "no key");
//         co_return co_await Request(key);
//     }
//
// A step runs later than its call, so it takes its parameters by value and is never a lambda with captures. Inside a
// co_await expression, g++ 12 destroys braced aggregates and capturing lambdas twice: name the step first.
namespace qb {

// The failure of a step: a short code, and what caused it.
class StepError : public std::runtime_error {
public:
    explicit StepError(const std::string& message, std::string inner = {})
        : std::runtime_error(message), inner(std::move(inner))
    {
    }

    std::string Message() const { return what(); }
    const std::string& Inner() const { return inner; }

private:
    std::string inner;
};

namespace detail {

// One started routine, with the chain of steps that it is waiting in.
class Fiber;

void Park(Fiber& fiber, std::coroutine_handle<> at, std::int64_t wakeFrame, std::function<bool()> condition = {});
std::weak_ptr<Fiber> ParkUntilWoken(Fiber& fiber, std::coroutine_handle<> at);
void Wake(const std::weak_ptr<Fiber>& fiber);

// The exception being handled, as a step's failure. One of any other kind is a fault, and is reported as well.
StepError CurrentStepError();

// The room of coroutine frames comes from lists of freed frames of like size, since routines begin and end every frame.
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;

// Hands out room from the same lists, for what comes and goes with routines: their fibers and pending results.
template <class T>
struct FrameAllocator {
    using value_type = T;

    FrameAllocator() = default;
    template <class U>
    explicit FrameAllocator(const FrameAllocator<U>&)
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(AllocateFrame(count * sizeof(T))); }
    void deallocate(T* room, std::size_t count) noexcept { FreeFrame(room, count * sizeof(T)); }
    bool operator==(const FrameAllocator&) const = default;
};

template <class T>
using StepValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> caller;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    };

    static void* operator new(std::size_t size) { return AllocateFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeFrame(frame, size); }

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {{}, caller}; }
    void unhandled_exception() { error = std::current_exception(); }

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T result) { value.emplace(std::move(result)); }
    std::optional<T> value;
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
};

} // namespace detail

// Work that gives one value or one error. It is lazy: nothing happens until it is awaited or handed to Start.
template <class T = void>
class [[nodiscard]] Step {
public:
    struct promise_type : detail::PromiseResult<T> {
        Step get_return_object() { return Step(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Step(Step&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Step& operator=(Step other) noexcept
    {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Step()
    {
        if (handle)
            handle.destroy();
    }

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) const
    {
        handle.promise().fiber = caller.promise().fiber;
        handle.promise().caller = caller;
        return handle;
    }

    T await_resume() const
    {
        if (handle.promise().error)
            std::rethrow_exception(handle.promise().error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*handle.promise().value);
    }

private:
    friend detail::Fiber;

    explicit Step(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

using Routine = Step<>;

// Runs the routine up to its first wait, then on from frame to frame until it ends, is disposed or its owner ends. An
// error that leaves it is reported.
Subscription Start(const Scope& owner, Routine routine);

namespace detail {

template <class T, class OnValue, class OnError>
Routine Deliver(Step<T> step, OnValue onValue, OnError onError)
{
    std::optional<StepValue<T>> value;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await step;
            value.emplace();
        } else {
            value.emplace(co_await step);
        }
    } catch (...) {
        onError(CurrentStepError());
        co_return;
    }
    if constexpr (std::is_invocable_v<OnValue&>)
        onValue();
    else
        onValue(std::move(*value));
}

struct FrameWait : std::suspend_always {
    explicit FrameWait(std::int64_t wakeFrame) : wakeFrame(wakeFrame) {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> at) const
    {
        Park(*at.promise().fiber, at, wakeFrame);
    }

    std::int64_t wakeFrame;
};

} // namespace detail

// Runs the step, then calls `onValue` (with the value, or with nothing) or `onError` (with a StepError).
template <class T, class OnValue, class OnError>
Subscription Start(const Scope& owner, Step<T> step, OnValue onValue, OnError onError)
{
    return Start(owner, detail::Deliver(std::move(step), std::move(onValue), std::move(onError)));
}

// Each of these waits at least until the next frame.
[[nodiscard]] detail::FrameWait WaitSeconds(double seconds);
[[nodiscard]] detail::FrameWait WaitFrames(int frames);
[[nodiscard]] detail::FrameWait NextFrame();
// Leaves the chain waiting for good.
[[nodiscard]] detail::FrameWait WaitForever();

// Waits for a condition, which is tested now and then once a frame.
Routine WaitUntil(std::function<bool()> condition);

// Runs both side by side. The first error is the result; the other step goes on until the owner ends.
Routine WhenAll(const Scope& owner, Routine first, Routine second);

// A result that a callback will supply, for one step to await. Copies share it. The first Resolve or Fail counts, and
// the waiting step goes on inside that call.
template <class T = void>
class Pending {
public:
    void Resolve(detail::StepValue<T> value = {}) const
    {
        if (!IsSettled()) {
            state->value.emplace(std::move(value));
            detail::Wake(state->waiter);
        }
    }

    void Fail(StepError error) const
    {
        if (!IsSettled()) {
            state->error.emplace(std::move(error));
            detail::Wake(state->waiter);
        }
    }

    bool IsSettled() const { return state->value || state->error; }

    bool await_ready() const { return IsSettled(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> at) const
    {
        state->waiter = detail::ParkUntilWoken(*at.promise().fiber, at);
    }

    T await_resume() const
    {
        if (state->error)
            throw *state->error;
        if constexpr (!std::is_void_v<T>)
            return std::move(*state->value);
    }

private:
    struct State {
        std::optional<detail::StepValue<T>> value;
        std::optional<StepError> error;
        std::weak_ptr<detail::Fiber> waiter;
    };

    std::shared_ptr<State> state = std::allocate_shared<State>(detail::FrameAllocator<State>());
};

} // namespace qb
