/*
 * Checks the visitor who offers gold or gems: how his gift is drawn, what refusals change, how the
 * day's cap slows him down, and that a gift is paid once across a quit or a kill. Hasten replaces
 * his rows and settings, then initializes the manager, which is needed again after a relaunch.
 * Answer runs one visit from tip to closed panel, so a test reads the manager's state between
 * visits.
 */
#include "core/config/ConfigTables.h"
#include "core/data/DataHelper.h"
#include "core/foundation/GameTime.h"
#include "economy/offers/VipActorManager.h"
#include "support/OfferTest.h"

#include <map>

namespace qb {
namespace {

class VipVisitorTest : public OfferTest {
protected:
    static constexpr int ordinarySeconds = 100000, specialSeconds = 900000, gems = 7, cappedWait = 50;

    static VipActorManager& Vip() { return VipActorManager::Instance(); }
    static std::vector<AdVipConfig>& Rows() { return Global<ConfigTables>().AdVipConfigs[1]; }

    // He calls every second, with so much gold that the centre's own earnings do not count beside it.
    static void Hasten(int cashChance)
    {
        // A row holds the chance of gold, its weight and the range of seconds of income that it
        // pays. The second row has weight 0, so the ordinary draw passes it over and it is left
        // for the special gift.
        Rows() = {{1, cashChance, 10, ordinarySeconds, ordinarySeconds, 1, 1},
                  {1, 100, 0, specialSeconds, specialSeconds, 1, 1}};
        MiscConfig& misc = Misc();
        misc.vipStartTime = 0;
        misc.vipIconChangeTime = 3;
        misc.adVipGemReward = std::to_string(gems);
        misc.adVipGemRewardTime = "1;1";
        misc.vipDayMaxTimeMin = misc.vipDayMaxTimeMax = cappedWait;
        Vip().Initialize();
    }

    void Answer(const std::string& command)
    {
        OpenTip("AdVip");
        Play(command + "\ngone AdVipPanel 2");
    }
};

TEST_F(VipVisitorTest, PaysGoldEveryWay)
{
    Hasten(100);
    const double gift = ordinarySeconds * DataHelper::Instance().GetProductPerSecond();
    // Rounding to whole gifts hides ordinary earnings: 30 s of play are 0.0003 of a gift.
    const auto gifts = [&] { return std::lround(Data().gold.Get().ToDouble() / gift); };
    long before = 0;
    TryEveryWay([&] { OpenTip("AdVip"); },
                [&] {
                    Play("wait 0.5");
                    return gifts() - std::exchange(before, gifts());
                });
    EXPECT_EQ(Traced("VIPInvestmentClaim"), 3);
    EXPECT_EQ(Data().mainUserData->vip_day_count, 3);
}

TEST_F(VipVisitorTest, GiftsFollowTheWeightsAndTheChanceOfGold)
{
    Rows() = {{1, 100, 0, 900, 900}, {1, 50, 60, 100, 100}, {1, 100, 40, 200, 200}};
    Misc().adVipGemReward = "3;4";
    Vip().Initialize();
    std::map<int, int> gifts;
    for (int round = 0; round < 2000; ++round) {
        Vip().NextRound();
        ++gifts[static_cast<int>(Vip().ProducTime) + Vip().GemCount];
    }
    // Of 2000 rounds, weight 60 takes 1200, half of them gold (600) and half gems, split into 300
    // each for 3 and 4; weight 40 takes 800. The deviation is about 22 at most, so 80 leaves ample
    // room. The row of weight 0 would show up as a fifth key.
    for (const auto& [gift, expected] : {std::pair(3, 300), {4, 300}, {100, 600}, {200, 800}})
        EXPECT_NEAR(gifts[gift], expected, 80) << gift;
    EXPECT_EQ(gifts.size(), 4u);
}

TEST_F(VipVisitorTest, RefusalsBringTheSpecialGift)
{
    Hasten(100);
    Answer("tap CancelButton");
    Answer("sdk video fail\ntap WatchButton");
    EXPECT_EQ(Vip().EscapeCount, 0);
    Answer("tap CancelButton");
    Answer("back");
    // Trying a video clears the count even if it fails, whereas Back neither adds to it nor clears
    // it, so the next Cancel is the second refusal.
    EXPECT_EQ(Vip().ProducTime, ordinarySeconds) << "only Cancel is a refusal";
    Answer("tap CancelButton");
    EXPECT_EQ(Vip().ProducTime, specialSeconds);
    EXPECT_EQ(Vip().EscapeCount, -1);
    Play("until AdVipEx 2\ngone AdVipEx 4\nuntil AdVip 2");
}

TEST_F(VipVisitorTest, RefusingOnlyGemsBringsOrdinaryGold)
{
    Hasten(0);
    Answer("tap CancelButton");
    EXPECT_EQ(Vip().GemCount, gems);
    Answer("tap CancelButton");
    EXPECT_EQ(Vip().ProducTime, ordinarySeconds);
}

TEST_F(VipVisitorTest, TheLastGemsOfTheDaySurviveAQuitAndSoDoesTheCap)
{
    Hasten(0);
    const int before = Data().gem.Get();
    Data().coupon.Set(1);
    OpenTip("AdVip");
    Data().mainUserData->vip_day_count = Misc().vipDayMaxCount - 1;
    Play("tap WatchButton");
    CloseGame();
    Launch();
    EXPECT_EQ(Data().gem.Get(), before + gems);

    Hasten(0);
    const auto nextWait = [] { return Vip().NextRound(), Vip().CdTime; };
    EXPECT_EQ(nextWait(), cappedWait);
    Data().noAd.Set(true);
    EXPECT_EQ(nextWait(), 1) << "no-ads has a higher cap";
    // The higher cap has to go again before the date is moved, or it would hide whether a new day
    // resets the count.
    Data().noAd.Set(false);
    Data().mainUserData->vip_day_time = GameTime::Now().AddDays(-1);
    EXPECT_EQ(nextWait(), 1);
}

// Whatever is stored while the gift flies in, a kill then leaves it owed in the record.
TEST_F(VipVisitorTest, AGiftOnItsWayWhenTheGameIsKilledIsPaidOnceAtTheNextStart)
{
    Hasten(0);
    const int before = Data().gem.Get();
    Data().noAd.Set(true);
    OpenTip("AdVip");
    Play("tap ClaimButton");
    ASSERT_EQ(Data().gem.Get(), before);
    Data().SaveDataCache();
    RestartEngine();
    Launch();
    EXPECT_EQ(Data().gem.Get(), before + gems);
    CloseGame();
    Launch();
    EXPECT_EQ(Data().gem.Get(), before + gems);
}

TEST_F(VipVisitorTest, BrokenContentTurnsOffOnlyWhatNeedsIt)
{
    Hasten(0);
    Misc().adVipGemRewardTime = "5";
    Vip().Initialize();
    ExpectError("MiscConfig for vip reward error.");
    Play("until AdVip 5");
    EXPECT_EQ(Vip().ProducTime, ordinarySeconds);

    Rows().erase(Rows().begin());
    Play("gone AdVip 4");
    EXPECT_FALSE(Tries("until AdVipEx 3")) << "he has nothing to give";
    ExpectError("VipActorManager random config error");
}

} // namespace
} // namespace qb
