/*
 * Plays the coffee board by tapping cells, with settings that force or exclude chance where a rule
 * is under test, and with many random games where only totals and invariants can be checked. A tap
 * that counts uses a step, may place a reward block under the covers, and may complete one whose
 * cells are all bare.
 */
#include "economy/coffee/CoffeeBoard.h"

#include "support/EngineTest.h"

#include <set>

namespace qb {
namespace {

using CoffeeBoardTest = EngineTest;

// Beans are ten times the id, so a total shows which kinds were collected.
CoffeeGameConfig Kind(int id, int squares, int power, int limit)
{
    return {.reward_id = id,
            .coffee_beans_count = 10 * id,
            .squars = squares,
            .power = power,
            .max_times_per_round = limit};
}

TEST_F(CoffeeBoardTest, ABlockNeedsRoomAndEveryCoverOff)
{
    // The default board has 7 columns and 5 rows. Cell 6 ends the first row, so its two by two
    // block has to reach to the left.
    CoffeeBoard board({.steps = 20, .maxItems = 1, .doubleCoverChance = 100, .gameConfigs = {Kind(1, 4, 99, 1)}});
    board.Tap(6);
    ASSERT_EQ(board.Rewards().at(0).cells, (std::vector{5, 6, 12, 13}));
    EXPECT_FALSE(board.Tap(0)->placed) << "only one of its kind";
    EXPECT_FALSE(board.Tap(0)) << "a bare cell costs nothing";
    for (const int cell : {5, 12, 13, 5, 6, 12})
        EXPECT_FALSE(board.Tap(cell)->collected);
    EXPECT_EQ(board.Tap(13)->collected, 0);
    // Nine taps were paid for: 6, 0, the six of the loop and the last on 13. The refused tap on 0
    // was free.
    EXPECT_EQ(board.Steps(), 11);
    EXPECT_EQ(board.Beans(), 10);
    EXPECT_FALSE(board.Tap(20)) << "enough is collected";

    CoffeeBoard narrow({.columns = 3, .rows = 2, .steps = 9, .maxItems = 9, .gameConfigs = {Kind(1, 4, 99, 9)}});
    EXPECT_TRUE(narrow.Tap(0)->placed);
    // The first block fills two of the three columns, and the one left is too narrow for another.
    EXPECT_FALSE(narrow.Tap(2)->placed);
}

TEST_F(CoffeeBoardTest, EndsWhenTheStepsOrTheCoversRunOut)
{
    for (const auto& [steps, taps] : {std::pair(3, 3), {99, 35}}) {
        CoffeeBoard board({.steps = steps, .maxItems = 5});
        for (int cell = 0; cell < taps; ++cell)
            ASSERT_TRUE(board.Tap(cell));
        EXPECT_TRUE(board.IsOver());
    }
}

TEST_F(CoffeeBoardTest, PowersAddUpAndRewardsNeverOverlap)
{
    int firstTapHits = 0;
    for (int game = 0; game < 200; ++game) {
        CoffeeBoard board({.steps = 99,
                           .maxItems = 99,
                           .doubleCoverChance = 30,
                           .gameConfigs = {Kind(1, 4, 20, 9), Kind(2, 2, 20, 9), Kind(3, 1, 10, 9)}});
        firstTapHits += board.Tap(17)->placed.has_value();
        // 11 and 35 share no factor, so 70 taps visit every cell twice, enough to strip double
        // covers too.
        for (int tap = 0; tap < 70; ++tap)
            board.Tap(tap * 11 % 35);
        std::set<int> taken;
        int beans = 0;
        for (const CoffeeBoard::Reward& reward : board.Rewards()) {
            beans += reward.config.coffee_beans_count;
            ASSERT_EQ(std::ssize(reward.cells), reward.config.squars);
            for (const int cell : reward.cells)
                ASSERT_TRUE(taken.insert(cell).second);
        }
        ASSERT_EQ(board.Beans(), beans);
    }
    // The powers 20, 20 and 10 make a chance of 50 in 100, so about 100 of 200 games place a
    // reward on the first tap.
    EXPECT_NEAR(firstTapHits, 100, 25);
}

} // namespace
} // namespace qb
