#pragma once

#include "play/Player.h"

namespace qb::play {

// A player who does as the tutorials say, going by what the screen shows: taps through the guide's pages, and taps
// where the hand or the map's arrow points.
class TutorialFollower {
public:
    // The player takes `pauseSeconds` after every tap.
    explicit TutorialFollower(Player& player, double pauseSeconds = 0.5) : player(player), pauseSeconds(pauseSeconds) {}

    // Makes the tap that is asked for. Answers false, and takes no time, when none is, or when the arrow's item is out
    // of sight or behind a panel.
    bool Act();
    // Plays until the condition holds. Answers whether it did in time.
    bool FollowUntil(const std::function<bool()>& condition, double seconds);
    // Plays the main tutorial to its end.
    bool Finish(double seconds);

private:
    Player& player;
    double pauseSeconds;
};

} // namespace qb::play
