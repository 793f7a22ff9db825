#pragma once

#include "play/bot/Navigator.h"
#include "play/bot/Planner.h"

namespace qb::play {

// Knows which taps get a thing done, and decides nothing. An errand may leave its panel open for the next one. Each
// answers false if something got in its way.
class Errands {
public:
    Errands(Player& player, Navigator& navigator) : player(player), navigator(navigator) {}

    // Holds the button for many levels, and taps it for the last few.
    bool Buy(const Order& order);
    bool CollectQuest(int id);
    bool CollectCoins();
    bool Research(int tech);
    bool Rebuild();

private:
    // Answers the path of the upgrade's button, once it shows.
    std::optional<std::string> GoTo(Upgrade upgrade);
    bool OpenLine(int line);

    Player& player;
    Navigator& navigator;
    // The page of the lines' panel, while that is open.
    int shownLine = 0;
};

} // namespace qb::play
