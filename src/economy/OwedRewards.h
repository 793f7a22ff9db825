#pragma once

#include <cstdint>
#include <functional>

namespace qb {

// A claim on one owed reward. Calling it pays the reward unless that has happened already, so it can be copied freely
// and handed to a timer, a tween or a fly-in as the callback. An empty one owes nothing.
class OwedReward {
public:
    OwedReward() = default;

    void operator()() const { Pay(); }
    void Pay() const;
    bool IsPending() const;

private:
    friend class OwedRewards;
    explicit OwedReward(std::uint64_t id) : id(id) {}

    std::uint64_t id = 0;
};

// The rewards that the player has earned, but that are credited only when some show is over: a fly-in, the opening of
// a box, the wheel, a brew. Each is paid exactly once: by its claim, or else when the app settles all of them before
// the pause or quit save and before a restart swaps the record.
//
//     const OwedReward prize = OwedRewards::Owe([gems] { DataManager::Instance().AddGem(gems); });
//     Timer::After(*this, spinSeconds, prize);
//
// A payment may outlive the panel that promised it, so it captures values and Refs, never `this`.
class OwedRewards {
public:
    static OwedReward Owe(std::function<void()> payment);
    // Oldest first, including those that a payment adds. One that throws does not hold up the rest.
    // Answers whether there were any.
    static bool PayAll();
};

} // namespace qb
