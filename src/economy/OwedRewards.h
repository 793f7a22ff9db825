#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qb {

// A claim on one owed reward. Calling it pays the reward unless that has happened already, so it can be copied freely
// and handed to a timer, a tween or a fly-in as the callback. An empty one owes nothing.
class OwedReward {
public:
    OwedReward() = default;

    void operator()() const { Pay(); }
    void Pay() const;
    bool IsPending() const;
    // Strikes it without paying, when another claim now stands for what it owed.
    void Forget() const;

private:
    friend class OwedRewards;
    explicit OwedReward(std::uint64_t id) : id(id) {}

    std::uint64_t id = 0;
};

// What an owed reward pays, in the terms that the save record keeps: booster texts, and beans, for which there is none.
struct OwedPayment {
    std::vector<std::string> rewards;
    std::string from;
    std::string fromId;
    int coffeeBeans = 0;
};

// The rewards that the player has earned, but that are credited only when some show is over: a fly-in, the opening of
// a box, the wheel, a brew. Each is paid exactly once: by its claim, or else when the app settles all of them before
// the pause or quit save and before a restart swaps the record.
//
//     const OwedReward prize = OwedRewards::Owe([gems] { DataManager::Instance().AddGem(gems); });
//     Timer::After(*this, spinSeconds, prize);
//
// A payment may outlive the panel that promised it, so it captures values and Refs, never `this`.
//
// A reward that the player has paid for, with a video, gems or a spin, is also written into the save record, so that it
// is stored along with what paid for it. Its payment strikes it there, and should the game be killed first, the next
// start pays it from the record.
class OwedRewards {
public:
    static OwedReward Owe(std::function<void()> payment);
    // `payment` is what the running game does; `saved` must come to the same, as the next start pays that instead.
    static OwedReward Owe(OwedPayment saved, std::function<void()> payment);
    // The same, with the payment made of the saved terms.
    static OwedReward Owe(OwedPayment saved);
    // Oldest first, including those that a payment adds. One that throws does not hold up the rest.
    // Answers whether there were any.
    static bool PayAll();
    // At each start, once the record's changes are written back: pays what a game that stopped early left owing in the
    // record, except what this game still owes itself. Answers whether there was any; the caller stores the record.
    static bool PaySaved();
};

} // namespace qb
