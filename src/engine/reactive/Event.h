#pragma once

#include "engine/reactive/HandlerList.h"

#include <tuple>

namespace qb {
namespace detail {

template <class... Args>
class Signal {
public:
    // The handler takes all the arguments or none, and is called until its owner ends.
    template <class Handler>
    Subscription Subscribe(const Scope& owner, Handler handler) const
    {
        return handlers.Add(owner, [handler = std::move(handler)](const void* packed) mutable {
            std::apply([&](auto&... args) { Invoke<Handler, Args...>(handler, args...); },
                       *static_cast<const Arguments*>(packed));
        });
    }

    bool HasHandlers() const { return handlers.HasAny(); }
    void RemoveAll() { handlers.Clear(); }

protected:
    using Arguments = std::tuple<const Args&...>;

    mutable HandlerList handlers;
};

} // namespace detail

// Runs the handlers that were subscribed when it was raised: subscribing or disposing from a handler takes effect
// from the next raising. A handler whose owner has ended never runs.
template <class... Args>
class Event : public detail::Signal<Args...> {
public:
    void Raise(const Args&... args) const
    {
        const std::tuple<const Args&...> arguments(args...);
        this->handlers.Call(&arguments, detail::HandlerList::Delivery::Snapshot);
    }
};

// A stream of values with no current one. Unlike with an Event, disposing takes effect at once.
template <class... Args>
class Subject : public detail::Signal<Args...> {
public:
    void Emit(const Args&... args) const
    {
        const std::tuple<const Args&...> arguments(args...);
        this->handlers.Call(&arguments, detail::HandlerList::Delivery::Live);
    }
};

} // namespace qb
