/*
 * Tests the rules of progress: moving to the next centre, machine cards, quests and bonus coins.
 * Most tests first replace tables or edit the record and then call Load, which builds the managers
 * from both, so changes meant to count from the start have to come before it. The others use the
 * game's own tables, to check their numbers and that the quests can be completed in order.
 */
#include "core/config/ProgressConfigs.h"
#include "core/data/DataHelper.h"
#include "support/RulesTest.h"

namespace qb {
namespace {

using PrestigeTest = RulesTest;
using CardTest = RulesTest;
using QuestTest = RulesTest;
using BonusCoinsTest = RulesTest;

TEST_F(PrestigeTest, NotifiesAboveTheReducedPriceButNotInTheLastCentre)
{
    // 1E+400 is more than a double can hold, so the last centre starts with a fortune, and still
    // must not announce a next one.
    tables.Replace("prestige.json", R"({"1": {"id": 1, "profit": 2, "generatorCount": 1},
        "2": {"id": 2, "price": 1000, "profit": 1.5, "generatorCount": 2, "startup_coins": "1E+400"}})");
    record->gold = "750";
    Load();
    PrestigeManager& prestige = PrestigeManager::Instance();
    // A quarter off 1000 makes 750, exactly the gold in the record. Having the price is not
    // enough; the notice comes with the next coin.
    prestige.ReduceRatio.Set(0.25f);
    EXPECT_FALSE(prestige.NotifyStatus.Get());
    data.AddGold(1.0);
    EXPECT_TRUE(prestige.NotifyStatus.Get());

    data.RebuildUserData(*UserData::Parse(ConfigManager::GetInitUserDataString()));
    // The factors of the centres multiply: 2 times 1.5.
    EXPECT_EQ(prestige.Profit.Get(), 3);
    EXPECT_EQ(lines.Generators().size(), 2);
    EXPECT_FALSE(prestige.NotifyStatus.Get());
}

TEST_F(PrestigeTest, TheTablesPriceEachCentreAndItsFactor)
{
    PrestigeManager& prestige = PrestigeManager::Instance();
    // The price is that of moving on from the centre. The ninth is the last, so its price is the
    // largest double, out of reach.
    for (const auto& [centre, factor, nextPrice, lineCount] :
         {std::tuple(1, 1.f, 2e7, 4), {2, 3.f, 7.5e9, 5}, {9, 43200.f, std::numeric_limits<double>::max(), 15}}) {
        record->prestige_index = centre;
        Load();
        EXPECT_EQ(prestige.Profit.Get(), factor) << centre;
        EXPECT_EQ(prestige.price.Get(), nextPrice) << centre;
        EXPECT_EQ(prestige.GeneratorCount, lineCount) << centre;
    }
    record->prestige_index = 1;
    Load();
    prestige.ReduceRatio.Set(0.25f);
    EXPECT_EQ(prestige.price.Get(), 1.5e7);
}

TEST_F(CardTest, CopiesBuyLevelsUpToTheLastAndOtherCentresCardsAreKept)
{
    tables.Replace("prestige.json", R"({"1": {"id": 1, "profit": 1, "generatorCount": 1}})");
    tables.Replace("machine_card.json", R"([{"gen": 1, "level": 1, "profit_multiplier": 2},
        {"gen": 1, "level": 2, "required_count": 10, "profit_multiplier": 3},
        {"gen": 1, "level": 3, "required_count": 20, "profit_multiplier": 5}])");
    record->cards = {{.id = 9, .level = 4, .count = 1}, {.id = 1, .level = -2}};
    Load();
    CardManager& cards = CardManager::Instance();
    const Card& card = *cards.GetCard(1);
    std::vector<int> levelsAnnounced;
    cards.OnUpdate.Subscribe(scope, [&](Ref<Card> upgraded) { levelsAnnounced.push_back(upgraded->Level.Get()); });

    EXPECT_FALSE(cards.Upgrade(1));
    cards.Add(1, 50, "test");
    // Only copies that can still buy levels are kept: 10 for the second and 20 for the third, so
    // 30 of the 50.
    EXPECT_EQ(card.Count.Get(), 30);
    EXPECT_TRUE(cards.Upgrade(1));
    EXPECT_TRUE(cards.Upgrade(1));
    cards.Add(1, 5, "test");
    EXPECT_FALSE(cards.Upgrade(1));
    // Subscribers are told while the card still has its old level, so they see 1 and 2 although it
    // ends at 3.
    EXPECT_THAT(levelsAnnounced, testing::ElementsAre(1, 2));
    // The multipliers of all levels reached are combined: 2 times 3 times 5.
    EXPECT_EQ(Line(1).profitCard.Get(), 30);
    EXPECT_EQ(ToJson(record->cards), R"([{"id":1,"level":3,"count":0},{"id":9,"level":4,"count":1}])");
}

TEST_F(CardTest, TheFeatureOpensWithTheLineAndItsOutlet)
{
    record->gold = "1E+12";
    Load();
    CardManager& cards = CardManager::Instance();
    const int needed = Misc().machineCardRemind;
    Line(needed).Unlock();
    // Copies gathered before the feature opens are counted but raise no notice; the outlet is the
    // condition still missing.
    cards.Add(1, 2, "test");
    EXPECT_FALSE(cards.IsActive.Get());
    EXPECT_FALSE(cards.ShowNotify.Get());
    data.conveyorOutStock.Set(needed);
    EXPECT_TRUE(cards.IsActive.Get());
    EXPECT_TRUE(cards.ShowReminder.Get());
    cards.Add(1, 1, "test");
    EXPECT_TRUE(cards.ShowNotify.Get());
}

TEST_F(QuestTest, ThreeRunInRankOrderAndOnlyCompleteOnesPay)
{
    // The ids run against the ranks on purpose, so that ordering by id would give the wrong
    // quests.
    tables.Replace("task.json", R"({
        "4": {"id": 4, "rank_id": 10, "action": "GenSortingCount", "param_1": 5, "param_2": 2,
              "reward": {"id": "Gem", "qty": 7}},
        "3": {"id": 3, "rank_id": 20, "action": "UpgradeGen", "param_1": 2, "param_2": 12},
        "2": {"id": 2, "rank_id": 30, "action": "UpgradeConveyor", "param_1": 2,
              "reward": {"id": "Gold", "qty": 150}},
        "1": {"id": 1, "rank_id": 40, "action": "UnlockGen", "param_1": 1, "param_2": 2}})");
    record->gem = 0;
    Load();
    TaskManager& quests = TaskManager::Instance();
    EXPECT_EQ(quests.GetTaskCurrentCount(3), 1);
    Line(1).SortingEnd(9);
    Line(2).SortingEnd(4.9);
    // The result tells whether the quest is active, not whether it paid, so the list and the gems
    // are checked as well.
    EXPECT_TRUE(quests.CollectTaskReward(4)) << "it is active, though not done";
    EXPECT_THAT(quests.GetCurrentTaskIds(), testing::ElementsAre(4, 3, 2));
    EXPECT_EQ(record->gem, 0);

    Line(2).SortingEnd(1e12);
    // A count beyond the range of an int stops at its maximum instead of wrapping round to a
    // negative number.
    EXPECT_EQ(quests.GetTaskCurrentCount(4), std::numeric_limits<int>::max());
    EXPECT_TRUE(quests.TaskStatus.Get());
    EXPECT_TRUE(quests.CollectTaskReward(4));
    EXPECT_FALSE(quests.CollectTaskReward(4));
    EXPECT_EQ(record->gem, 7);
    EXPECT_FALSE(quests.TaskStatus.Get());

    conveyor.UpgradeConveyorLevel();
    const double gold = Gold();
    EXPECT_TRUE(quests.CollectTaskReward(2));
    EXPECT_EQ(Gold(), gold + 150);
    // Quests 4 and 2 are collected, and loading must not bring them back. The two that remain keep
    // their rank order.
    Load();
    EXPECT_THAT(quests.GetCurrentTaskIds(), testing::ElementsAre(3, 1));
}

TEST_F(QuestTest, ANewPlayerStartsWithTheFirstQuestsOfTheTableAndIsPaidTheirRewards)
{
    record->gem = 0;
    Load();
    TaskManager& quests = TaskManager::Instance();
    EXPECT_THAT(quests.GetCurrentTaskIds(), testing::ElementsAre(1, 2, 3));
    Line(1).CountLevel.Set(10);
    const double gold = Gold();
    EXPECT_TRUE(quests.CollectTaskReward(1));
    EXPECT_EQ(Gold(), gold + 40);
    // Collecting one frees its place for the next in rank, so three stay active.
    EXPECT_THAT(quests.GetCurrentTaskIds(), testing::ElementsAre(2, 3, 4));

    data.vanCountLevel.Set(2);
    // The third may be collected while the second is still open.
    EXPECT_TRUE(quests.CollectTaskReward(3));
    EXPECT_EQ(record->gem, 2);
}

TEST_F(QuestTest, EachQuestFitsTheCentreInWhichItComesUp)
{
    Load();
    int centre = 1;
    // Follows the quests by rank from the first until no next one is found, keeping count of the
    // centre that the player has reached by then.
    for (int id = ConfigManager::GetNextTaskId(0); id != 0;
         id = ConfigManager::GetNextTaskId(ConfigManager::GetTaskRankid(id))) {
        const TaskConfig quest = ConfigManager::GetTaskConfig(id);
        SCOPED_TRACE(testing::Message() << "quest " << id);
        const int lineCount = ConfigManager::GetPrestigeConfig(centre).generatorCount;
        // What the parameters mean depends on the action. All entries are worked out for every
        // quest, so the lookups here have to cope with numbers that mean something else for that
        // quest. Actions not listed name a line in their second parameter.
        const std::map<std::string, bool> fits{
            {"RenovatePorvell", quest.param_1 == centre + 1},
            {"BuildSorterTerminal", quest.param_1 <= lineCount},
            {"BuildUnloadingPlace", quest.param_1 <= ConfigManager::GetConveyorInStockLimitBy(centre)},
            {"UpgradeTech", ConfigManager::GetTechConfig(quest.param_2, quest.param_1).level > 0},
            {"HitMole", false}};
        EXPECT_TRUE(fits.contains(quest.action) ? fits.at(quest.action) : quest.param_2 <= lineCount);
        // Counted only after the check, because the quest to move on is itself done in the old
        // centre.
        centre += quest.action == "RenovatePorvell";
    }
    EXPECT_EQ(centre, ConfigManager::GetPrestigeCount());
}

TEST_F(BonusCoinsTest, ADropPaysOnceAndOnlyWhileItIsThere)
{
    // The ranges are so narrow that the outcome is certain: the amount is 10, and the wait is
    // between 30 and 31 seconds. The second kind has no chance of being drawn.
    tables.Replace("bonus_coins.json", R"({"1": {"id": 1, "probabilities": 3, "min_amount": 10, "max_amount": 11,
        "min_wait_time": 30, "max_wait_time": 31}, "2": {"id": 2, "probabilities": 0}})");
    record->generators[0].roundTime = 5;
    record->gold = "0";
    Load();
    BonusCoinsManager& coins = BonusCoinsManager::Instance();
    // One second short of the earliest drop, so the claim finds nothing. Two seconds later the
    // latest possible moment has come.
    RunSeconds(Misc().freeCoinsStartTime + 29);
    coins.ClaimPrize();
    EXPECT_EQ(Gold(), 0);
    RunSeconds(2);
    coins.ClaimPrize();
    coins.ClaimPrize();
    EXPECT_GT(Gold(), 0);
    // Two claims were made, yet the gold is that of one: ten seconds of income.
    EXPECT_DOUBLE_EQ(Gold(), 10 * DataHelper::Instance().GetProductPerSecond());
    RunSeconds(31);
    EXPECT_TRUE(coins.Valid.Get());

    // With no kinds to draw from, waiting well past the start must neither fail nor offer a drop.
    tables.Replace("bonus_coins.json", "{}");
    Load();
    RunSeconds(Misc().freeCoinsStartTime + 60);
    EXPECT_FALSE(coins.Valid.Get());
}

} // namespace
} // namespace qb
