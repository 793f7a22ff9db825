/*
 * Plays a round in which taps open cells, lay rewards under them by chance and collect those that
 * are fully uncovered. A reward covers one, two or four cells and is collected once all of them
 * are bare. The round ends when the steps, the allowed rewards or the covered cells run out.
 * Callers get rewards as positions in the list, while cells hold only the reward_id.
 */
#include "economy/coffee/CoffeeBoard.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace qb {

// The steps and cells are read from the member, as the argument has already been moved from; rules
// must therefore be declared before both.
CoffeeBoard::CoffeeBoard(Rules given) : rules(std::move(given)), step(rules.steps), cells(rules.columns * rules.rows) {}

std::optional<CoffeeBoard::Turn> CoffeeBoard::Tap(int index)
{
    Cell& cell = cells.at(index);
    // A refused tap costs no step.
    if (IsOver() || cell.IsBare())
        return {};

    Turn turn{.tookSecondCover = cell.isOpen};
    if (cell.isOpen)
        cell.isDouble = false;
    else if (cell.rewardId == 0)
        turn.placed = TryPlace(index);
    // Must follow TryPlace, since FreeBlock rejects open cells and would rule out the tapped one.
    // It must precede CheckReward, which counts this cell as bare only once it is open.
    cell.isOpen = true;
    turn.collected = CheckReward();
    --step;
    return turn;
}

const CoffeeGameConfig* CoffeeBoard::RandomRewardId() const
{
    // With powers of 30 and 20, a draw of 25 picks the first, 45 the second (45 - 30 - 20 = -5),
    // and 80 leaves 30 over and picks none.
    int draw = Random::Range(1, 100);
    for (const CoffeeGameConfig& config : rules.gameConfigs)
        if ((draw -= config.power) <= 0)
            return &config;
    return nullptr;
}

// Empty unless all of it is on the board, and neither open nor taken.
std::vector<int> CoffeeBoard::FreeBlock(int left, int top, int width, int height) const
{
    if (left < 0 || top < 0 || left + width > rules.columns || top + height > rules.rows)
        return {};
    std::vector<int> block;
    for (int row = top; row < top + height; ++row)
        for (int column = left; column < left + width; ++column)
            block.push_back(row * rules.columns + column);
    const auto isFree = [this](int index) { return !cells[index].isOpen && cells[index].rewardId == 0; };
    return std::ranges::all_of(block, isFree) ? block : std::vector<int>();
}

// Every way in which a reward of this size can lie on the cell.
std::vector<std::vector<int>> CoffeeBoard::Placings(int index, int squares) const
{
    // One square is 1 by 1, two stand upright, and four form a 2 by 2 block. Any other number,
    // such as 3, fails the product test and has no placing.
    const int width = squares == 4 ? 2 : 1;
    const int height = squares == 1 ? 1 : 2;
    if (width * height != squares)
        return {};
    std::vector<std::vector<int>> placings;
    for (int up = 0; up < height; ++up) {
        for (int back = 0; back < width; ++back) {
            // Shifts the block so that the tapped cell takes each place in it. With 5 columns,
            // index 7 is column 2 of row 1, so a 2 by 2 block may start in column 2 or 1 and row 1
            // or 0.
            std::vector<int> block = FreeBlock(index % rules.columns - back, index / rules.columns - up, width, height);
            if (!block.empty())
                placings.push_back(std::move(block));
        }
    }
    return placings;
}

std::optional<int> CoffeeBoard::TryPlace(int index)
{
    const CoffeeGameConfig* config = RandomRewardId();
    if (!config)
        return {};
    const auto isSameKind = [config](const Reward& reward) { return reward.config.reward_id == config->reward_id; };
    const auto placings = Placings(index, config->squars);
    // The limit counts every reward of the kind laid in this round, collected or not.
    if (placings.empty() || std::ranges::count_if(rewards, isSameKind) >= config->max_times_per_round)
        return {};

    rewards.push_back({*config, Random::Pick(placings)});
    for (const int taken : rewards.back().cells) {
        cells[taken].rewardId = config->reward_id;
        cells[taken].isDouble = Random::Range(0, 100) < rules.doubleCoverChance;
    }
    return static_cast<int>(rewards.size()) - 1;
}

// A tap bares one cell, and so completes one reward at most.
std::optional<int> CoffeeBoard::CheckReward()
{
    for (int k = 0; k < std::ssize(rewards); ++k) {
        Reward& reward = rewards[k];
        if (!reward.collected && std::ranges::all_of(reward.cells, [this](int index) { return At(index).IsBare(); })) {
            reward.collected = true;
            return k;
        }
    }
    return {};
}

bool CoffeeBoard::IsOver() const
{
    return step < 1 || CollectedCount() >= rules.maxItems || std::ranges::all_of(cells, &Cell::IsBare);
}

int CoffeeBoard::CollectedCount() const
{
    return static_cast<int>(std::ranges::count_if(rewards, &Reward::collected));
}

// Merges collected rewards of the same reward_id, in the order in which each kind was first laid:
// two of one kind and one of another give counts of 2 and 1.
std::vector<CoffeeBoard::Haul> CoffeeBoard::Hauls() const
{
    std::vector<Haul> hauls;
    for (const Reward& reward : rewards) {
        if (!reward.collected)
            continue;
        const auto kind = [](const Haul& haul) { return haul.config.reward_id; };
        if (const auto haul = std::ranges::find(hauls, reward.config.reward_id, kind); haul != hauls.end())
            ++haul->count;
        else
            hauls.push_back({reward.config, 1});
    }
    return hauls;
}

int CoffeeBoard::Beans() const
{
    int beans = 0;
    for (const Haul& haul : Hauls())
        beans += haul.Beans();
    return beans;
}

} // namespace qb
