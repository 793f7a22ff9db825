#pragma once

#include "engine/core/Lifetime.h"

#include <functional>
#include <memory>

namespace qb::detail {

// The handlers of one event, subject or reactive value, called in the order of subscription. A handler may subscribe,
// dispose, call again or destroy the list; an exception stops only that handler. A copy starts with no handlers.
class HandlerList {
public:
    using Handler = std::function<void(const void* arguments)>;

    enum class Delivery {
        Live, // a handler that is disposed during the call is skipped
        Snapshot, // it still runs, unless its owner has ended
        Latest, // as Live, and a call made from a handler supersedes the one under way
    };

    HandlerList() = default;
    HandlerList(const HandlerList&) {}
    HandlerList(HandlerList&&) = default;
    HandlerList& operator=(const HandlerList&) = delete;
    ~HandlerList();

    Subscription Add(const Scope& owner, Handler handler);
    // Adds the handler and calls it at once. An exception from that call reaches the caller.
    Subscription AddAndCall(const Scope& owner, Handler handler, const void* arguments);
    void Call(const void* arguments, Delivery delivery) const;
    void Clear();
    bool HasAny() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

// Lets a handler leave out the arguments that it does not need.
template <class Handler, class... Args>
void Invoke(Handler& handler, const Args&... args)
{
    if constexpr (std::is_invocable_v<Handler&, const Args&...>)
        handler(args...);
    else
        handler();
}

} // namespace qb::detail
