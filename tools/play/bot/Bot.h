#pragma once

#include "play/bot/Errands.h"

#include <array>

namespace qb::play {

// A sensible player. It follows the tutorials, collects what is free, buys what the planner orders, spends its gems on
// tech and rebuilds as soon as it can. It pays no money and watches no videos. It plays the centre that it finds
// itself in, be that an event's.
class Bot {
public:
    // How the play went. Times are in seconds.
    struct Diary {
        double played = 0;
        int levelsBought = 0;
        int quests = 0;
        // The longest time in which no gold was spent.
        double longestWait = 0;
        // By Stage, the time for which it was the bottleneck.
        std::array<double, 3> bottleneck{};

        double Bottleneck(Stage stage) const { return bottleneck[static_cast<std::size_t>(stage)]; }
    };

    explicit Bot(Player& player) : player(player) {}

    // Plays for that long, or until `isDone`, and then finishes what it is doing. Throws if it is stuck.
    Diary Play(
        double seconds, const std::function<bool()>& isDone = [] { return false; });

private:
    // Answers false if an errand failed.
    bool TakeTurn();
    bool CollectQuests();
    bool Research();
    bool Shop();
    void NotePurchase();

    Player& player;
    Navigator navigator{player};
    Errands errands{player, navigator};
    Diary diary;
    double end = 0;
    double lastPurchase = 0;
};

} // namespace qb::play
