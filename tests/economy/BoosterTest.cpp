/*
 * Takes boosters, rewards written as text such as addGold|500, from parsing through their effect
 * on the running game to what remains after a restart. The tests start from one saved game, apply
 * a text through BoosterManager or set up a buff or profit directly, and read the outcome from the
 * data, the managers or the price of a production line. Waits and clock shifts let timed effects
 * begin and run out. Closing and launching again shows whether an effect was stored, and whether
 * loading applies it exactly once.
 */
#include "core/config/ConfigManager.h"
#include "core/data/DataHelper.h"
#include "core/data/DataManager.h"
#include "core/foundation/GameTime.h"
#include "core/foundation/SystemTime.h"
#include "economy/BoxManager.h"
#include "economy/CardManager.h"
#include "economy/OfflineManager.h"
#include "economy/TechManager.h"
#include "economy/TimeProfitManager.h"
#include "economy/boosters/BoosterKinds.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/buffs/BuffManager.h"
#include "logistics/model/GeneratorManager.h"
#include "support/GameTest.h"

namespace qb {
namespace {

struct Boosters : GameTest {
    Boosters() { Launch("tests/saves/early.json"); }

    static DataManager& Data() { return DataManager::Instance(); }
    // Looked up on every call instead of being kept, so a test can go on using it after Reopen has
    // replaced the running game.
    static Generator& Line() { return *GeneratorManager::Instance().GetGenerator(1); }

    // Launching without a file goes on from what the closed game stored, so values seen afterwards
    // have been through saving and loading.
    void Reopen()
    {
        CloseGame();
        Launch();
    }
};

TEST_F(Boosters, DescribeThemselves)
{
    // Multipliers are shown as the gain over 1: 1.2 reads 20%. The halves 12.5 and 37.5 become 12
    // and 38, while 90.9 seconds are cut to 90. The product booster counts minutes and changes to
    // hours when long, so 90 reads 1.5. A count left out reads as 1.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"profit|1|1.125", {Generator::GetName(1), "12%", "Forever"}},
        {"profitExt||1.375|90.9", {Generator::GetName(0), "38%", "90"}},
        {"reducePrestigeCost|0.2", {"20%"}},
        {"increaseWorkerSpeed|1.2", {"20%"}},
        {"product|90", {"1.5"}},
        {"product|30", {"30"}},
        {"addToBox|Gem", {"Gem", "1"}},
        {"addToBox|1|3", {"Normal", "3"}},
        {"addToCard|4", {"4", "1"}},
    };
    for (const auto& [text, parameters] : cases)
        EXPECT_EQ(BoosterManager::FromString(text)->ParamsToText(), parameters) << text;
}

TEST_F(Boosters, RefuseWhatWouldRuinTheRecord)
{
    // An unknown name gives null without throwing. Names must match exactly, including case and
    // leading spaces.
    for (const char* text : {"", "Profit|1|2", " addGold|1"})
        EXPECT_EQ(BoosterManager::FromString(text), nullptr) << text;
    // Once the name is known, bad arguments throw, so a caller of FromString has to handle both
    // outcomes. Besides missing and non-numeric values this covers numbers that do not fit: 1e39
    // is beyond a float and 3000000000 beyond an int.
    for (const char* text : {"profit|1", "profit|x|2", "profit|1|NaN", "profit|1|1e39", "profit|1|2|1e10",
                             "product|1e9", "addGold|Infinity", "addGold|NaN", "addGold|1E+9999",
                             "addToGems|3000000000", "addToCard|4|", "addToBox|gem|1"})
        EXPECT_ANY_THROW(BoosterManager::FromString(text)) << text;
    EXPECT_THROW(BoosterManager::FromString<BoosterAddToBox>("addGold|5"), std::bad_cast);
}

TEST_F(Boosters, PayIntoTheRecord)
{
    // Read before any booster is applied, because some of those below raise the income. It must be
    // positive, or the product booster would pay nothing and its check would prove nothing.
    const double income = DataHelper::Instance().GetProductPerSecond();
    ASSERT_GT(income, 0);
    Data().gold.Set(0);
    Data().gem.Set(0);
    Data().coupon.Set(0);
    for (const char* text : {"addGold|500", "product|2", "addToGems|7", "addToCoupon|2", "addToBox|Gem|2", "addToBox|3",
                             "offlineRevenue|2", "addMultipleIncome|3", "addToCard|15|4", "profit|15|2"})
        BoosterManager::TakeEffect(text);

    // The product booster pays two minutes, 120 seconds, of the income measured at the start, on
    // top of the 500.
    EXPECT_NEAR(Data().gold.Get().ToDouble(), 500 + 120 * income, 1e-6);
    Reopen();
    Play("expect gem == 7\nexpect coupon == 2\nexpect gemBoxCount == 2\nexpect normalBoxCount == 0\n"
         "expect offlineRevenue == 7200\nexpect multiple_income == 3");
    EXPECT_EQ(CardManager::Instance().GetCardData(15)->count, 4) << "kept for a centre that has the line";
}

TEST_F(Boosters, LevelsGiveOnlyTheirDifference)
{
    // The first level has no predecessor and pays in full. Counts of 1, 3 and 6 then add 1, 2 and
    // 3, which makes 6; paying each level in full would make 10.
    BoosterPtr last;
    for (const char* count : {"1", "3", "6"}) {
        const BoosterPtr next = BoosterManager::FromString(std::string("addToBox|Gem|") + count);
        BoosterManager::TakeDeltaEffect(last.get(), *next);
        last = next;
    }
    EXPECT_EQ(BoxManager::Instance().GemBoxCount.Get(), 6);
}

TEST_F(Boosters, ATimedProfitRunsItsTimeAcrossARestart)
{
    const double price = Line().Price;
    BoosterManager::TakeEffect("profit|0|3|20");
    Play("wait 2.1");
    EXPECT_DOUBLE_EQ(Line().Price, 3 * price);
    // About four of the twenty seconds are gone after this restart and the wait below. The price
    // must still be exactly three times the plain one: not back to normal, and not nine times
    // because loading applied the profit again.
    Reopen();
    Play("wait 2");
    EXPECT_DOUBLE_EQ(Line().Price, 3 * price);
    Play("wait 15\nexpect timeProfits.length == 0");
    EXPECT_DOUBLE_EQ(Line().Price, price);
}

TEST_F(Boosters, ARangeIsWalkedWithThePricesOfEachStretch)
{
    // The arguments after the type are line, factor, duration and start. The first profit ends at
    // 1010 and so covers 10 seconds of the range; the second covers 1040 to 1060. The third lasts
    // no time and the fourth ended at 999, so their factor of 50 must not show up in the sum.
    TimeProfitManager& profits = TimeProfitManager::Instance();
    profits.SetTimeProfit(ProfitType::TypeA, 0, 1, 30, 980);
    profits.SetTimeProfit(ProfitType::TypeA, 1, 2, 20, 1040);
    profits.SetTimeProfit(ProfitType::TypeA, 0, 50, 0, 1070);
    profits.SetTimeProfit(ProfitType::TypeA, 2, 50, 999, 0);

    double seconds = 0;
    double boosted = 0;
    // The line's temporary profit holds the value of a stretch only while the callback for that
    // stretch runs, so it has to be read in here.
    profits.EnumerateRange(1000, 1100, [&](float length) {
        seconds += length;
        boosted += length * Line().profitATemp.Get();
    });
    EXPECT_EQ(seconds, 100);
    EXPECT_EQ(boosted, 10 * 1 + 20 * 2);
}

TEST_F(Boosters, BuffsStackOutliveARestartAndUndoThemselves)
{
    const std::int64_t now = SystemTime::GetTime();
    // The texts hold factor and seconds. The first two differ in letter case and length but are
    // the same buff, so they add up to 4. The third ran out 39 seconds ago, and the last two
    // cannot be built; none of these may stop the rest from loading.
    Data().GetUserBuffDatas() = {{"buffmultipleincomea", now, "2|20"},
                                 {"BuffMultipleIncomeA", now, "2|40"},
                                 {"BuffMultipleIncome", now - 99, "5|60"},
                                 {"BuffMultipleIncome", now, "five"},
                                 {"NoSuchBuff", now, ""}};
    Reopen();
    EXPECT_EQ(Data().buffMultipleIncomeA.Get(), 4);
    EXPECT_EQ(Data().buffMultipleIncomeB.Get(), 0);
    Play("wait 20\nexpect buffs.length == 1");
    EXPECT_EQ(Data().buffMultipleIncomeA.Get(), 2);
    // Removing the buff must take back exactly what it added, leaving 0 as before it came.
    BuffManager::Instance().RemoveBuff(BuffType::BuffMultipleIncomeA);
    EXPECT_EQ(Data().buffMultipleIncomeA.Get(), 0);
}

// The buffs that the shop, the offers and the coffee machine hand out, as the table sets them. A multiple of the second
// kind adds to the price's profit term, which is 1 without it; the coffee's multiplies the whole price.
TEST_F(Boosters, EachBuffGroupGivesItsFactorForItsTime)
{
    struct Group {
        int id;
        BuffType type;
        // Measured against the price just before the group is applied. It is 1 for the offline
        // buffs, which leave the price alone.
        double priceFactor;
        std::int64_t seconds;
    };
    BuffManager& buffs = BuffManager::Instance();
    for (const Group& group : {Group{2, BuffType::BuffMultipleIncome, 3, 300},
                               {3, BuffType::BuffMultipleIncome, 4, 600},
                               {5, BuffType::BuffMultipleIncome, 6, 1800},
                               {6, BuffType::BuffMultipleIncomeA, 3, 600},
                               {1, BuffType::BuffAddOfflineTime, 1, 3 * 86400},
                               {4, BuffType::BuffAddOfflineTime, 1, 7 * 86400}}) {
        SCOPED_TRACE(testing::Message() << "group " << group.id);
        const std::int64_t now = SystemTime::GetTime();
        const double price = Line().Price;
        BoosterManager::TakeEffect(fmt::format("addBuffGroup|{}", group.id));
        Play("wait 1.1");
        const auto running = buffs.GetBuffListByType(group.type, true);
        ASSERT_EQ(running.size(), 1u);
        // The time was read before the group was applied, so the difference is the whole duration,
        // whatever has passed since.
        EXPECT_EQ(running.front()->EndTime() - now, group.seconds);
        EXPECT_DOUBLE_EQ(Line().Price, price * group.priceFactor);
        // The buff has to go before the next group comes, or it would be part of the price that
        // the next factor is measured against.
        buffs.RemoveBuff(group.type);
        EXPECT_DOUBLE_EQ(Line().Price, price);
    }
    BoosterManager::TakeEffect("addBuffGroup|1");
    BoosterManager::TakeEffect("addBuffGroup|4");
    // The base is zero here, so the twelve hours come from the two buffs alone, running side by
    // side.
    EXPECT_EQ(OfflineManager::GetMaxOfflineTime(0), 12 * 3600);
}

TEST_F(Boosters, OfflineBuffsLengthenThePaidAbsenceButNeverBeyondIt)
{
    constexpr std::int64_t hour = 3600;
    const std::int64_t now = SystemTime::GetTime();
    // 10800 seconds are the three hours that the buff adds and 86400 the day for which it runs, so
    // a base of two hours becomes five.
    BuffManager::Instance().AddBuffData({"BuffAddOfflineTime", now, "10800|86400|-1"}, false);
    EXPECT_EQ(OfflineManager::GetMaxOfflineTime(2 * hour), 5 * hour);
    EXPECT_EQ(OfflineManager::GetRealOfflineTime(7 * hour, 2 * hour), 5 * hour) << "all of its three hours";
    EXPECT_EQ(OfflineManager::GetRealOfflineTime(3 * hour, 2 * hour), 3 * hour) << "the one hour left uncovered";
    EXPECT_EQ(OfflineManager::GetRealOfflineTime(hour, 2 * hour), hour);

    // One that ran out half an hour ago counts the absence up to its end, on top of which the running one adds.
    BuffManager::Instance().AddBuffData({"BuffAddOfflineTime", now - 86400 - 1800, "10800|86400|-1"}, false);
    EXPECT_EQ(OfflineManager::GetMaxOfflineTime(2 * hour), 5 * hour);
    // The ended buff covers the first six and a half of the seven hours, enough for the base of
    // two and its own three. The running one could add three more, but only two hours of absence
    // are left.
    EXPECT_EQ(OfflineManager::GetRealOfflineTime(7 * hour, 2 * hour), 7 * hour);
}

TEST_F(Boosters, AnIncomeBuffKeepsItsCountdownOnTheHudAcrossARestart)
{
    BoosterManager::TakeEffect("addBuffGroup|3");
    // The label shows the buff's own multiple, 3, though the price becomes four times as high. It
    // may take a moment to appear here, but after the restart it has to be there at once.
    Play("until \"x3\" 2");
    Reopen();
    Play("until \"x3\" 0");
}

TEST_F(Boosters, TechIsWorthTheSameAfterEveryRestart)
{
    const double plain = Line().Price;
    for (TechData* tech : TechManager::Instance().GetItems()) {
        TechManager::Instance().NextLevel(*tech);
        TechManager::Instance().NextLevel(*tech);
    }
    const double price = Line().Price;
    const double cost = Line().CountLevelCost.Get();
    const int gems = Data().gem.Get();
    EXPECT_GT(price, plain);

    // A factor applied again on loading would compound over ten restarts and stand out clearly
    // from the tolerance of one millionth. Gems are compared too, so that loading pays nothing out
    // a second time.
    for (int restart = 0; restart < 10; ++restart)
        Reopen();
    EXPECT_NEAR(Line().Price, price, price * 1e-6);
    EXPECT_DOUBLE_EQ(Line().CountLevelCost.Get(), cost);
    EXPECT_EQ(Data().gem.Get(), gems);

    Data().userData->techsData.begin()->second.level = 999;
    Reopen();
    EXPECT_GT(Line().Price, price) << "a level above the table counts as the last";
}

TEST_F(Boosters, BoxesArePaidForInTheirOrderUpToTheDailyCap)
{
    BoxManager& boxes = BoxManager::Instance();
    const BoxConfig normal = ConfigManager::GetBoxConfig(BoxType::Normal);
    // A box already owned is used up first, so opening it does not count towards the daily ad
    // boxes.
    boxes.NormalBoxCount.Set(1);
    EXPECT_TRUE(boxes.OpenBox(BoxType::Normal));
    EXPECT_EQ(boxes.DailyAdBoxCount(), 0);
    EXPECT_EQ(std::ssize(*boxes.GetBoxRewards(BoxType::Normal)), normal.open_limit);
    for (const BoosterPtr& reward : *boxes.GetBoxRewards(BoxType::Normal)) {
        if (const auto* cards = dynamic_cast<BoosterAddToCard*>(reward.get())) {
            EXPECT_LE(cards->generator, GeneratorManager::Instance().GetHistoryMaxGeneratorId());
        }
    }

    // After each ad box the next is refused until the waiting time has passed. The clock is moved
    // past it, the data is given the new time, and the short wait lets the manager take notice.
    for (int taken = 0; taken < normal.daily_ad_limit; ++taken) {
        EXPECT_TRUE(boxes.OpenBox(BoxType::Normal));
        EXPECT_FALSE(boxes.OpenBox(BoxType::Normal));
        clock.Shift(normal.ad_waiting_mins * 60);
        Data().SetTime(GameTime::TimeSeconds());
        Play("wait 2.1");
    }
    // The waiting time has passed here as well, so it is the daily cap alone that refuses. A day
    // later ad boxes are on offer again.
    EXPECT_TRUE(boxes.NoMoreDailyAdBox());
    EXPECT_FALSE(boxes.OpenBox(BoxType::Normal));
    clock.Shift(86400);
    Data().SetTime(GameTime::TimeSeconds());
    Play("wait 0.1");
    EXPECT_TRUE(boxes.HasAdBox.Get());

    // Exactly the price of one box, so the second is refused and no gems are left.
    Data().gem.Set(ConfigManager::GetBoxConfig(BoxType::Gem).gem_price);
    EXPECT_TRUE(boxes.OpenBox(BoxType::Gem));
    EXPECT_FALSE(boxes.OpenBox(BoxType::Gem));
    Play("expect gem == 0");
}

} // namespace
} // namespace qb
