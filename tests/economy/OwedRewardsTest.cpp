/*
 * Checks the list of rewards that the record owes the player. A debt is written down when it
 * arises and leaves the list when its claim pays or forgets it; what a stopped game left behind is
 * paid by PaySaved at the next start. The tests guard against paying twice and against unsound
 * entries in a stored record.
 */
#include "economy/OwedRewards.h"

#include "support/RulesTest.h"

namespace qb {
namespace {

struct OwedRewardsTest : RulesTest {
    OwedRewardsTest() { Load(); }
};

TEST_F(OwedRewardsTest, TheRecordKeepsADebtUntilItsClaimPays)
{
    const int gems = data.gem.Get();
    const OwedReward claim = OwedRewards::Owe({.rewards = {"addToGems|5"}}, [] { DataManager::Instance().AddGem(5); });
    ASSERT_EQ(record->owed_rewards.size(), 1u);
    EXPECT_FALSE(OwedRewards::PaySaved()) << "the claim still holds it";
    claim.Pay();
    // A second Pay on the same claim must do nothing, since a player could trigger it twice.
    claim.Pay();
    EXPECT_EQ(data.gem.Get(), gems + 5);
    EXPECT_TRUE(record->owed_rewards.empty());

    OwedRewards::Owe({.rewards = {"addToGems|5"}}).Forget();
    EXPECT_TRUE(record->owed_rewards.empty());
    EXPECT_EQ(data.gem.Get(), gems + 5);
}

TEST_F(OwedRewardsTest, AStartPaysWhatAStoppedGameLeftOnceAndNothingUnsound)
{
    const int gems = data.gem.Get(), beans = data.coffeeBeans.Get();
    // Entries are judged one by one: the negative amounts and the unreadable text are dropped,
    // while the sound reward beside them still pays its 3 gems.
    record->owed_rewards = {{.id = 1, .rewards = {"addToGems|3", "addToGems|-1000000", "nonsense"}},
                            {.id = 2, .coffee_beans = 4},
                            {.id = 3, .coffee_beans = -4}};
    EXPECT_TRUE(OwedRewards::PaySaved());
    EXPECT_FALSE(OwedRewards::PaySaved());
    EXPECT_TRUE(record->owed_rewards.empty());
    EXPECT_EQ(data.gem.Get(), gems + 3);
    EXPECT_EQ(data.coffeeBeans.Get(), beans + 4);
}

TEST_F(OwedRewardsTest, AListBeyondWhatAGameLeavesIsRefusedInOneLine)
{
    struct Case {
        std::size_t entries, rewardsEach;
        bool paid;
    };
    // Either count alone, entries or rewards in one entry, can make a list too long. The last
    // case, 200 rewards in all, is within bounds and is paid in full.
    for (const Case given : {Case{100'000, 1, false}, {1, 100'000, false}, {100, 2, true}}) {
        const int gems = data.gem.Get();
        const std::vector<std::string> rewards(given.rewardsEach, "addToGems|1");
        record->owed_rewards.assign(given.entries, {.rewards = rewards});
        int lines = 0;
        // Declared after the counter, so the subscription ends before the counter that its
        // callback refers to.
        Scope listening;
        Log::Messages().Subscribe(listening, [&](LogLevel, std::string_view) { ++lines; });
        // True here means that there was a list to deal with, not that it was paid: a refused one
        // is emptied as well.
        EXPECT_TRUE(OwedRewards::PaySaved());
        EXPECT_TRUE(record->owed_rewards.empty());
        const auto total = static_cast<int>(given.entries * given.rewardsEach);
        EXPECT_EQ(data.gem.Get(), gems + (given.paid ? total : 0)) << given.entries;
        EXPECT_LE(lines, given.paid ? 300 : 1) << given.entries;
    }
}

} // namespace
} // namespace qb
