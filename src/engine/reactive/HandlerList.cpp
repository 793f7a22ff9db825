/*
 * Keeps type-erased handlers in a shared state that is made on the first subscription. Call holds
 * its own reference to that state, so a handler may destroy the list while it runs. Disposing only
 * ends an entry's lifetime; the entry itself goes in a later sweep, which waits until no call is
 * under way.
 */
#include "engine/reactive/HandlerList.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace qb::detail {

struct HandlerList::State {
    struct Entry {
        Lifetime lifetime;
        Handler handler;
    };

    // Keeps every entry in place while handlers run.
    struct Busy {
        explicit Busy(std::shared_ptr<State> held) : state(std::move(held)) { ++state->depth; }
        ~Busy() { --state->depth; }
        std::shared_ptr<State> state;
    };

    void DropDead()
    {
        if (depth > 0)
            return;
        // What a handler has captured may use this list as it is destroyed, so it leaves the list first.
        std::vector<std::unique_ptr<Entry>> dead;
        for (auto& entry : entries)
            if (!entry->lifetime.IsAlive())
                dead.push_back(std::move(entry));
        std::erase(entries, nullptr);
    }

    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t calls = 0;
    int depth = 0;
};

HandlerList::~HandlerList()
{
    Clear();
}

Subscription HandlerList::Add(const Scope& owner, Handler handler)
{
    if (!state)
        state = std::make_shared<State>();
    // Sweeping only when the vector is full keeps subscribing cheap, and clears ended entries even
    // if no call is made.
    if (state->entries.size() == state->entries.capacity())
        state->DropDead();
    state->entries.push_back(std::make_unique<State::Entry>(Lifetime(owner.GetToken()), std::move(handler)));
    return Subscription(state->entries.back()->lifetime);
}

Subscription HandlerList::AddAndCall(const Scope& owner, Handler handler, const void* arguments)
{
    const Subscription subscription = Add(owner, std::move(handler));
    const State::Busy busy(state);
    if (subscription.IsActive())
        busy.state->entries.back()->handler(arguments);
    return subscription;
}

void HandlerList::Call(const void* arguments, Delivery delivery) const
{
    if (!state)
        return;
    const std::shared_ptr<State> list = state;
    bool sawDead = false;
    {
        const State::Busy busy(list);
        const std::uint64_t call = ++list->calls;
        const std::uint64_t endings = lifetimeEndings;
        // The count is fixed first, so handlers added during the call wait for the next one.
        // Growth moves only the pointers, so the entry being called stays in place.
        for (std::size_t index = 0, count = list->entries.size(); index < count; ++index) {
            State::Entry& entry = *list->entries[index];
            if (delivery == Delivery::Snapshot ? entry.lifetime.WasAliveAt(endings) : entry.lifetime.IsAlive())
                Guard("handler", [&] { entry.handler(arguments); });
            else
                sawDead = true;
            // If the second of three handlers sets the value again, the nested call reaches all
            // three, and the third never hears the older value afterwards.
            if (delivery == Delivery::Latest && list->calls != call)
                break;
        }
    }
    if (sawDead)
        list->DropDead();
}

void HandlerList::Clear()
{
    if (!state)
        return;
    // A call under way still holds this state, so each entry has to be ended for Live or Latest
    // delivery to skip it.
    for (const auto& entry : state->entries)
        Subscription(entry->lifetime).Dispose();
    state.reset();
}

bool HandlerList::HasAny() const
{
    return state && std::ranges::any_of(state->entries, [](const auto& entry) { return entry->lifetime.IsAlive(); });
}

} // namespace qb::detail
