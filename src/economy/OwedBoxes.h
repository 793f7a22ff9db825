#pragma once

#include "economy/BoxManager.h"
#include "economy/OwedRewards.h"

#include <deque>

namespace qb {

// Boxes that have been paid for, on their way through the opening animation. Each is drawn when its turn comes, and
// each reward is paid once it has been shown. All that is left is an owed reward: if the game is paused, closed or
// restarted first, it is drawn and paid on the spot, and whatever is still shown after that pays nothing more. The
// record keeps the debt meanwhile: a box not yet drawn, which a start after a kill gives back unopened, and then the
// rewards that it drew.
class OwedBoxes {
public:
    struct Reward {
        void Pay() const { claim.Pay(); }
        bool IsPaid() const { return !claim.IsPending(); }

        BoosterPtr booster;
        OwedReward claim;
    };

    struct Box {
        BoxType type{};
        int followers = 0; // boxes of the same booster that come after it
        bool isDrawn = false;
        std::vector<Reward> rewards;
        OwedReward claim; // the box itself, until it is drawn
    };

    void Add(const BoosterAddToBox& booster);

    // The box whose turn it is, drawn; null when none is left. It stays valid until FinishCurrent.
    Box* Current();
    void FinishCurrent();

private:
    static void Draw(Box& box);
    static void Settle(Box& box);

    std::deque<std::shared_ptr<Box>> boxes;
};

} // namespace qb
