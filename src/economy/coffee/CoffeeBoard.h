#pragma once

#include "core/config/RewardConfigs.h"

#include <optional>
#include <vector>

namespace qb {

// The rules of one bean game: a grid of covered cells, of which each tap uncovers one for a step. A reward takes one
// cell, two above each other or a block of four, and is collected when they all lie open. Nothing is hidden in
// advance: a reward is placed only when a tap on a free cell draws it.
class CoffeeBoard {
public:
    struct Rules {
        int columns = 7;
        int rows = 5;
        int steps = 0;
        // So many collected rewards end the game.
        int maxItems = 0;
        // The chance, in per cent, that a reward's cell has a second cover.
        int doubleCoverChance = 0;
        std::vector<CoffeeGameConfig> gameConfigs;
    };

    struct Cell {
        bool isOpen = false;
        // A second cover is still on it.
        bool isDouble = false;
        int rewardId = 0;

        bool IsBare() const { return isOpen && !isDouble; }
    };

    struct Reward {
        CoffeeGameConfig config;
        // Cells count along the rows, from the upper left; these are in that order.
        std::vector<int> cells;
        bool collected = false;
    };

    // What a tap has done. Rewards are named by their place in Rewards().
    struct Turn {
        bool tookSecondCover = false;
        std::optional<int> placed;
        std::optional<int> collected;
    };

    // The collected rewards of one kind.
    struct Haul {
        CoffeeGameConfig config;
        int count = 0;

        int Beans() const { return config.coffee_beans_count * count; }
    };

    explicit CoffeeBoard(Rules rules);

    // Nothing for a bare cell, which costs no step, or once the game is over.
    std::optional<Turn> Tap(int index);
    void AddSteps(int extra) { step += extra; }

    // The steps have run out, enough is collected, or no cover is left.
    bool IsOver() const;
    int Steps() const { return step; }
    const Cell& At(int index) const { return cells.at(index); }
    const std::vector<Reward>& Rewards() const { return rewards; }
    int CollectedCount() const;
    // In the order in which the kinds were first placed.
    std::vector<Haul> Hauls() const;
    int Beans() const;

private:
    // The row of the reward drawn by the rows' powers, or null for none.
    const CoffeeGameConfig* RandomRewardId() const;
    std::vector<int> FreeBlock(int left, int top, int width, int height) const;
    std::vector<std::vector<int>> Placings(int index, int squares) const;
    std::optional<int> TryPlace(int index);
    std::optional<int> CheckReward();

    Rules rules;
    int step;
    std::vector<Cell> cells;
    std::vector<Reward> rewards;
};

} // namespace qb
