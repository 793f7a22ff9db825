/*
 * Keeps lifetimes in one growing table, whose unused slots form a list linked by index, with 0 as
 * its end. A Lifetime takes the first free slot and gives it back under a higher generation, so
 * old tokens stop matching. Dispose only marks a slot as ended; its holder still releases it.
 */
#include "engine/core/Lifetime.h"

#include <algorithm>

namespace qb {
namespace {

constexpr std::uint32_t firstCapacity = 1024;

// Generation 1 does not match the 0 of an empty token, which therefore reads as dead.
constinit detail::LifetimeSlot emptySlot{.generation = 1};
constinit std::uint32_t capacity = 1;
constinit std::uint32_t firstFree = 0;

// The table is never freed, so that tokens in static objects may be tested in any order of destruction.
void Grow()
{
    const std::uint32_t grown = std::max(firstCapacity, capacity * 2);
    auto* slots = new detail::LifetimeSlot[grown];
    std::copy_n(detail::lifetimeSlots, capacity, slots);
    // Counts down so that low slots are handed out first: the first growth links 1 to 1023.
    for (std::uint32_t index = grown; index-- > capacity;)
        slots[index].nextFree = std::exchange(firstFree, index);
    if (detail::lifetimeSlots != &emptySlot)
        delete[] detail::lifetimeSlots;
    detail::lifetimeSlots = slots;
    capacity = grown;
}

} // namespace

constinit detail::LifetimeSlot* detail::lifetimeSlots = &emptySlot;
constinit std::uint64_t detail::lifetimeEndings = 0;

Lifetime::Lifetime(Token owner)
{
    if (firstFree == 0)
        Grow();
    detail::LifetimeSlot& slot = detail::lifetimeSlots[firstFree];
    token = {std::exchange(firstFree, slot.nextFree), slot.generation};
    slot.owner = owner;
}

Lifetime& Lifetime::operator=(Lifetime&& other) noexcept
{
    if (this != &other) {
        Release();
        token = std::exchange(other.token, {});
    }
    return *this;
}

bool Lifetime::WasAliveAt(std::uint64_t endings) const
{
    // A lifetime that was ending number 5 was alive at count 4 but not at 5.
    const detail::LifetimeSlot& slot = detail::lifetimeSlots[token.index];
    return (slot.endedAt == 0 || slot.endedAt > endings) && slot.owner.IsAlive();
}

void Lifetime::Release()
{
    if (token.index != 0)
        detail::lifetimeSlots[token.index] = {.generation = token.generation + 1,
                                              .nextFree = std::exchange(firstFree, token.index)};
}

void Subscription::Dispose() const
{
    if (IsActive())
        detail::lifetimeSlots[token.index].endedAt = ++detail::lifetimeEndings;
}

} // namespace qb
