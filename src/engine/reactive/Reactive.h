#pragma once

#include "engine/reactive/Event.h"

#include <concepts>

namespace qb {

// A value that tells its subscribers of each change, at once and in the order of subscription. Setting an equal value
// tells nobody. When a handler sets it again, those still waiting hear only the newer value. A copy has the value but
// no subscribers.
template <class T>
class Reactive {
public:
    Reactive() = default;
    explicit Reactive(T initial) : value(std::move(initial)) {}

    const T& Get() const { return value; }

    void Set(T next)
    {
        if constexpr (std::equality_comparable<T>) {
            if (next == value)
                return;
        }
        value = next;
        handlers.Call(&next, detail::HandlerList::Delivery::Latest);
    }

    // Starts anew with this value: the subscribers so far hear no more.
    void Reset(T initial = T{})
    {
        handlers.Clear();
        value = std::move(initial);
    }

    // Calls the handler with the current value now, and with each change until the owner ends.
    template <class Handler>
    Subscription Subscribe(const Scope& owner, Handler handler) const
    {
        const T current = value;
        return handlers.AddAndCall(owner, Erase(std::move(handler)), &current);
    }

    // As Subscribe, but skips the current value.
    template <class Handler>
    Subscription OnChange(const Scope& owner, Handler handler) const
    {
        return handlers.Add(owner, Erase(std::move(handler)));
    }

private:
    template <class Handler>
    static detail::HandlerList::Handler Erase(Handler handler)
    {
        return [handler = std::move(handler)](const void* next) mutable {
            detail::Invoke(handler, *static_cast<const T*>(next));
        };
    }

    T value{};
    mutable detail::HandlerList handlers;
};

// Calls the handler with the latest values of all the sources, now and whenever one of them changes.
template <class Handler, class... T>
void CombineLatest(const Scope& owner, Handler handler, const Reactive<T>&... sources)
{
    struct Combined {
        Handler handler;
        std::tuple<T...> values;

        void Run()
        {
            std::apply([this](T... latest) { detail::Invoke(handler, latest...); }, values);
        }
    };
    const auto combined = std::make_shared<Combined>(std::move(handler), std::tuple<T...>(sources.Get()...));
    const auto follow = [&]<class Value>(const Reactive<Value>& source, Value& latest) {
        source.OnChange(owner, [combined, &latest](const Value& next) {
            latest = next;
            combined->Run();
        });
    };
    std::apply([&](T&... latest) { (follow(sources, latest), ...); }, combined->values);
    combined->Run();
}

} // namespace qb
