#pragma once

#include "engine/core/Global.h"
#include "engine/reactive/Event.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace qb {
inline namespace velmora {

// Brings the answers of the SDK's device side to the game. The device posts from any thread and at any time, also in
// the middle of the call that it answers; the game hears the answers on the main thread, at the start of the next
// frame, in the order in which they were given.
class VLCallbackQueue {
public:
    VLCallbackQueue();
    ~VLCallbackQueue();

    void Post(std::function<void()> answer);

private:
    struct Waiting;

    void Pump();

    std::unique_ptr<Waiting> waiting;
    Scope scope;
};

// The way from one module's device side to the delegate that the game has registered with that module. There is one
// for each delegate interface, `Global<VLForwarder<Delegate>>()`; a device fetches those that it needs when it is
// made, and may then send from any thread:
//
//     game.Send(&VLAccount::IDelegate::OnLoginSuccess, session);
template <class Delegate>
class VLForwarder {
public:
    // The delegate must live as long as the engine runs frames.
    void SetDelegate(Delegate* receiver) { delegate = receiver; }
    bool HasDelegate() const { return delegate != nullptr; }

    template <class... Parameters>
    void Send(void (Delegate::*callback)(Parameters...), std::decay_t<Parameters>... arguments)
    {
        queue.Post([this, callback, ... arguments = std::move(arguments)] {
            if (delegate)
                (delegate->*callback)(arguments...);
        });
    }

private:
    VLCallbackQueue& queue = Global<VLCallbackQueue>();
    Delegate* delegate = nullptr;
};

// How the device answers the modules that have events in place of a delegate. It may be called from any thread.
template <class... Arguments>
using VLReply = std::function<void(Arguments...)>;

// A reply that raises one of a module's events.
template <class... Arguments>
VLReply<Arguments...> ReplyTo(const Event<Arguments...>& event)
{
    return [&queue = Global<VLCallbackQueue>(), &event](Arguments... arguments) {
        queue.Post([&event, arguments...] { event.Raise(arguments...); });
    };
}

} // namespace velmora
} // namespace qb
