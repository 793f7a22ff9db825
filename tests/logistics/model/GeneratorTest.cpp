/*
 * Checks the rules of a line's model without any view: buying levels, price, speed, pay, unlocking
 * and the upload of income. A test prepares the player's record or the tables, calls Load and then
 * works on the line and the managers. A second Load stands for a new start from the same record,
 * which shows what is kept and what is lost.
 */
#include "core/data/DataHelper.h"
#include "core/data/SceneManager.h"
#include "logistics/views/coffee/CoffeeWorkerPath.h"
#include "support/RulesTest.h"

namespace qb {
namespace {

using GeneratorTest = RulesTest;

TEST_F(GeneratorTest, BuysTheLevelsThatItCanPayForAndThatExist)
{
    tables.Replace("sorting_count.json", R"({"1": {"level": 1, "cost": [10], "count": [1]},
        "2": {"level": 2, "cost": [20], "count": [2]}, "3": {"level": 3, "cost": [30], "count": [5]},
        "4": {"level": 4, "cost": [40], "count": [9]}})");
    record->gold = "30";
    Load();
    // A row holds the cost of leaving its level. Of the three levels asked for, 30 gold pays for
    // two, 10 + 20, which leads to level 3 with its count of 5.
    EXPECT_TRUE(Line(1).UpgradeCount(3));
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Line(1).CountLevelCount.Get(), 5);
    EXPECT_EQ(record->generators[0].countLevel, 3);
    EXPECT_FALSE(Line(1).UpgradeCount(1));

    data.AddGold(1000.0);
    // One level is left of the five asked for, and it costs 30, hence the 970. Asking again at the
    // top still returns true but takes no gold.
    EXPECT_TRUE(Line(1).UpgradeCount(5));
    EXPECT_TRUE(Line(1).UpgradeCount(1));
    EXPECT_EQ(Line(1).CountLevel.Get(), 4);
    EXPECT_DOUBLE_EQ(Gold(), 970);
}

// What the shipped tables make of a line at its levels: the crew grows at level 10 and 30, the price doubles from
// level 20 on, every twentieth level, and the last centre pays its own factor on every parcel.
TEST_F(GeneratorTest, TheTablesPriceStaffAndCostEachLineAtItsLevel)
{
    // One line at one level with the figures expected of it; the crew is in slots and the batch in
    // parcels.
    struct Row {
        int centre, line, level;
        double price, countCost, timeCost, batch;
        float speed;
        int crew;
        double buildPrice;
    };
    for (const Row& row : {
             Row{1, 1, 1, 1, 8, 50, 1, 1, 1, 200},
             {1, 2, 9, 6, 55, 16500, 9, 1.48f, 1, 600},
             {1, 2, 10, 6, 61, 29800, 10, 1.54f, 2, 600},
             {1, 2, 19, 6, 157, 5.9e6, 19, 2.08f, 2, 600},
             {1, 2, 20, 12, 174, 1.06e7, 20, 2.14f, 2, 600},
             {9, 4, 25, 1.9008e7, 392000, 2.68e11, 50, 2.44f, 2, 800000},
             {9, 7, 100, 6.49728e10, 4.3e13, 2.82e22, 300, 3.94f, 3, 3.5e10},
         }) {
        SCOPED_TRACE(testing::Message() << "centre " << row.centre << ", line " << row.line << ", level " << row.level);
        record->prestige_index = row.centre;
        Load();
        Generator& line = Line(row.line);
        line.CountLevel.Set(row.level);
        // The time level is held at 50 while the count level goes on to 100. Speed grows by 0.06 a
        // level, so 1 + 49 * 0.06 gives the 3.94 of the last row.
        line.TimeLevel.Set(std::min(row.level, 50));
        EXPECT_DOUBLE_EQ(line.Price, row.price);
        EXPECT_DOUBLE_EQ(line.CountLevelCost.Get(), row.countCost);
        EXPECT_DOUBLE_EQ(line.TimeLevelCost.Get(), row.timeCost);
        EXPECT_DOUBLE_EQ(line.CountLevelCount.Get(), row.batch);
        EXPECT_FLOAT_EQ(line.TimeLevelSpeed.Get(), row.speed);
        EXPECT_EQ(line.PorvellCount.Get(), row.crew);
        EXPECT_DOUBLE_EQ(ConfigManager::GetPackageConfig(row.line).sorting_machine_price, row.buildPrice);
    }
}

TEST_F(GeneratorTest, ThePriceFollowsEveryFactor)
{
    Load();
    Generator& line = Line(1);
    // Taken before any factor changes, so that the ratio below holds nothing but what this test
    // adds.
    const double base = line.Price;
    lines.AddProfit(ProfitType::TypeA, 1, 1);
    line.profitATemp.Set(1);
    lines.AddProfit(ProfitType::TypeB, 0, 0.5f);
    line.profitBTemp.Set(1.5);
    data.buffMultipleIncomeB.Set(2);
    data.doubleIncome.Set(true);
    line.profitCard.Set(7);
    PrestigeManager::Instance().Profit.Set(11);
    line.CountLevel.Set(100);
    EXPECT_GT(line.Milestone.Get().multiplier, 1);
    // Bonuses of one kind add up before they multiply: the 3 is 2 + 1, and the 5 is 1.5 + 1.5 + 2.
    // The 2 is the doubled income, 7 the card and 11 the prestige profit.
    EXPECT_DOUBLE_EQ(line.Price, base * 3 * 5 * 2 * 7 * 11 * line.Milestone.Get().multiplier);
    EXPECT_EQ(Line(2).profitA.Get(), 1);
    EXPECT_EQ(Line(2).profitB.Get(), 1.5);
}

TEST_F(GeneratorTest, TheSlowerOfCrewAndLoadingSetsTheSpeedAndPartLoadsPay)
{
    Load();
    Generator& line = Line(1);
    EXPECT_EQ(line.Speed.Get(), 0); // not measured yet
    line.CountLevelCount.Set(20);
    line.PorvellCount.Set(3);
    line.RoundTime.Set(12);
    line.LoadingQueueTime.Set(3);
    // Three slots with loads of 20 every 12 seconds make 5 a second; loading alone would allow 20
    // / 3, about 6.7. With 5 seconds of loading the limit is 20 / 5 = 4, and loading decides.
    EXPECT_EQ(line.Speed.Get(), 5);
    line.LoadingQueueTime.Set(5);
    EXPECT_EQ(line.Speed.Get(), 4);
    lines.UpdateGeneratorsSpeed(true);
    EXPECT_EQ(line.Speed.Get(), 4 * Misc().adPackingSpeedPercent);

    const double before = Gold();
    line.AddToBeSortedCount(22.5);
    // Takes a full load of 20 and is not paid for, so the gold below comes from the remaining 2.5
    // alone.
    EXPECT_EQ(line.SortingBegin(), 20);
    line.SortingEnd(line.SortingBegin());
    EXPECT_DOUBLE_EQ(Gold(), before + 2.5 * line.Price);

    Load();
    // The speed-up is not part of what the record keeps.
    EXPECT_FALSE(Line(1).IsSpeedUp.Get());
}

TEST_F(GeneratorTest, ReductionsReplaceTheirOwnPartAndSkipAnAbsentLine)
{
    Load();
    lines.SetGeneratorUpgradeReduce(0, 0.1f);
    lines.SetGeneratorUpgradeReduce(2, 0.05f);
    lines.SetGeneratorUpgradeReduce(0, 0.2f);
    lines.SetGeneratorUpgradeReduce(14, 0.5f);
    lines.AddProfit(ProfitType::TypeA, 14, 1);
    EXPECT_FLOAT_EQ(Line(1).UpgradeCostReduce.Get(), 0.2f);
    EXPECT_FLOAT_EQ(Line(2).UpgradeCostReduce.Get(), 0.25f);
    lines.SetGeneratorUpgradeReduce(0, 1);
    // Even at a full reduction a count level costs 1, while a time level becomes free.
    EXPECT_EQ(Line(1).CountLevelCost.Get(), 1);
    EXPECT_EQ(Line(1).TimeLevelCost.Get(), 0);
}

TEST_F(GeneratorTest, AnAffordableLineIsFlaggedAndStaysBought)
{
    record->gold = "0";
    Load();
    const Reactive<bool>& flagged = DataHelper::Instance().NewBuildStatus;
    Line(2).Unlock();
    EXPECT_FALSE(Line(2).Unlocked.Get());

    data.AddGold(ConfigManager::GetPackageConfig(2).sorting_machine_price);
    // Affordable lines are looked for at intervals, not at once: nothing is flagged after 0.2
    // seconds, but it is after 0.4.
    RunSeconds(0.2);
    EXPECT_FALSE(flagged.Get());
    RunSeconds(0.2);
    EXPECT_TRUE(flagged.Get());
    Line(2).Unlock();
    // Buying clears the flag directly, with no frame run in between.
    EXPECT_FALSE(flagged.Get());
    EXPECT_EQ(Gold(), 0);

    Load();
    EXPECT_EQ(lines.GetMaxGeneratorId(), 2);
    EXPECT_EQ(lines.GetHistoryMaxGeneratorId(), 2);
    Line(2).Unlock();
    ExpectError("already unlocked");
}

TEST_F(GeneratorTest, ACoffeeWayOpensWithItsLine)
{
    record->gold = "1e9";
    Load();
    Line(2).Unlock();
    for (auto [line, open] : {std::pair{-1, false}, {1, true}, {2, true}, {3, false}}) {
        CoffeeWorkerPathInfo way;
        way.generatorId = line;
        EXPECT_EQ(way.IsPathAvailable(), open) << line;
    }
}

TEST_F(GeneratorTest, SteadyIncomeIsUploadedOnceInEachWindow)
{
    Login();
    Load();
    // Three windows and a second more, so that the third is sure to close. Income in each frame
    // would send far more than three messages if it were not gathered.
    const int frames = (Misc().saveGoldDelay * 3 + 1) * Time::framesPerSecond;
    for (int frame = 0; frame < frames; ++frame) {
        Line(1).SortingEnd(1);
        RunFrames();
    }
    Flush();
    EXPECT_THAT(SentActions(), testing::Contains(testing::HasSubstr(R"({"gold":)")).Times(3));
}

} // namespace
} // namespace qb
