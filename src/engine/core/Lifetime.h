#pragma once

#include <cstdint>
#include <utility>

namespace qb {

class Object;

// Names one lifetime. It is safe to keep for ever: once that lifetime is over, the token reads as dead.
struct Token {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const Token&) const = default;
};

namespace detail {

struct LifetimeSlot {
    std::uint32_t generation = 0;
    std::uint32_t nextFree = 0;
    Token owner;
    std::uint64_t endedAt = 0; // when it was ended early, counted in endings; 0 while it runs
    Object* object = nullptr;
};

// Slot 0 is never handed out, so an empty token needs no test of its own.
extern LifetimeSlot* lifetimeSlots;
extern std::uint64_t lifetimeEndings;

} // namespace detail

inline bool Token::IsAlive() const
{
    const detail::LifetimeSlot& slot = detail::lifetimeSlots[index];
    return slot.generation == generation && slot.endedAt == 0 && (slot.owner.index == 0 || slot.owner.IsAlive());
}

// Holds a slot in the table of lifetimes. It is over when it is destroyed, when it is ended through a Subscription, or
// when its owner's lifetime is over. Nobody is told: whoever runs timers, tweens or handlers asks before each call and
// drops the dead, so neither side ever points at the other.
class Lifetime {
public:
    explicit Lifetime(Token owner = {});
    Lifetime(Lifetime&& other) noexcept : token(std::exchange(other.token, {})) {}
    Lifetime& operator=(Lifetime&& other) noexcept;
    ~Lifetime() { Release(); }

    Token GetToken() const { return token; }
    Token Owner() const { return detail::lifetimeSlots[token.index].owner; }
    bool IsAlive() const { return token.IsAlive(); }

    // Whether it ran at the given count of endings, and its owner still does.
    bool WasAliveAt(std::uint64_t endings) const;

private:
    void Release();

    Token token;
};

// A way to end one subscription, timer or routine before its owner ends. Dropping it ends nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(const Lifetime& lifetime) : token(lifetime.GetToken()) {}

    bool IsActive() const { return token.IsAlive(); }
    void Dispose() const;

private:
    Token token;
};

// The owner of subscriptions, timers, tweens and routines: they end when it is cleared or destroyed. A copy starts out
// owning nothing.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) {}
    Scope& operator=(const Scope&) = delete;
    explicit Scope(Lifetime lifetime) : lifetime(std::move(lifetime)) {}

    // Ends all that it owns. What is started afterwards belongs to it again.
    void Clear() { lifetime = Lifetime(lifetime.Owner()); }

    Token GetToken() const { return lifetime.GetToken(); }

private:
    Lifetime lifetime;
};

} // namespace qb
