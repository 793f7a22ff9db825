#pragma once

#include "play/bot/CentreModel.h"

namespace qb::play {

// An upgrade, and the level to which it is to be bought.
struct Order {
    Upgrade upgrade;
    int level = 0;
};

// Decides what the gold in hand is spent on, and touches nothing. It takes whatever pays for itself soonest, counting
// the wait for the gold, and saves for the next centre once nothing would pay for itself before then. Like any player,
// it also buys what a quest asks for and what costs next to nothing.
//
// Answers the orders in a sequence in which they can be carried out; none while it is saving.
std::vector<Order> PlanPurchases();

} // namespace qb::play
