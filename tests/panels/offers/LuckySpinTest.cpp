/*
 * Tests the lucky wheel: what a spin draws, what it pays, and what remains after closing, quitting
 * or a kill. Hasten rewrites the wheel's table so that a prize pays as many gems as its id, which
 * lets the wedge under the pointer, the text on screen and the gems gained be compared as plain
 * numbers. TakeGems measures the gain since its last call, so calling it also resets the mark for
 * the next check.
 */
#include "core/config/ConfigTables.h"
#include "core/foundation/SystemTime.h"
#include "economy/DialAwards.h"
#include "economy/offers/AdDialManager.h"
#include "support/OfferTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/rewards/DialAwardItem.h"

#include <map>

namespace qb {
namespace {

class LuckySpinTest : public OfferTest {
protected:
    static constexpr int line = 3;

    static AdDialManager& Wheel() { return AdDialManager::Instance(); }
    static auto& Rows() { return Global<ConfigTables>().sets.shared.luckySpinConfigs; }

    // The tip comes every second, each prize is as many gems as its id, and only the guarantee gives a rare one.
    static void Hasten()
    {
        Data().userData->history_max_generator_id = line;
        Misc().luckySpinStartTime = Misc().luckySpinCDTime = 1;
        for (auto& [id, row] : Rows()) {
            row.rewards = fmt::format("addToGems|{}", id);
            row.icon = "1";
            row.desc = "lucky_spin_prize_gems";
            // Rare rows get weight 0, so an ordinary draw cannot hit them and a rare prize proves
            // that the guarantee stepped in.
            if (row.rare >= Misc().luckySpinRareStart)
                row.weight = 0;
        }
        // Comes last, so that the manager starts with the changed times and rows.
        Wheel().Initialize();
    }

    static int PrizeUnderThePointer()
    {
        const GameObject& panel = PopupManager::Instance()->FindPanel(PanelType::AdDialPanel)->GetObject();
        // Turns the up direction by each wedge's rotation. A y above 0.999 means within about 2.6
        // degrees of upright, so a wheel resting between two wedges gives -1, which no prize
        // matches.
        for (const DialAwardItem* wedge : panel.GetComponentsInChildren<DialAwardItem>())
            if ((wedge->GetObject().Rotation() * axis::up).y > 0.999f)
                return wedge->awardId;
        return -1;
    }

    // Returns the gain and moves the mark: from 100 to 107 gems it gives 7, and 0 if called again
    // at once.
    int TakeGems() { return Data().gem.Get() - std::exchange(gems, Data().gem.Get()); }

    int gems = Data().gem.Get();
};

TEST_F(LuckySpinTest, EveryWayPaysThePrizeOnWhichTheWheelRests)
{
    Hasten();
    Data().SetDial(true);
    TryEveryWay([&] { OpenTip("AdDial"); },
                [&] {
                    // Stays 0 if the wheel did not open, and then no gems may have come in either.
                    int shown = 0;
                    if (PopupManager::Instance()->FindPanel(PanelType::AdDialPanel)) {
                        Play("until nodeSelectLight 3");
                        shown = PrizeUnderThePointer();
                        Play(fmt::format("until \"{} gems\" 2\nwait 0.5\ntap CollectButton", shown));
                        // A second tap may or may not find the button; it must not pay again.
                        Tries("tap CollectButton");
                        Play("wait 1");
                    }
                    EXPECT_EQ(TakeGems(), shown);
                    return shown > 0;
                });
    EXPECT_EQ(Data().GetSpinTimes(), 3);
    EXPECT_EQ(Traced("AdSpinWheelClaim"), 3);
}

TEST_F(LuckySpinTest, TheFirstSpinIsFreeAndClosingTheWheelLosesNothing)
{
    Hasten();
    OpenTip("AdDial");
    Play("tap Title/CloseBtn");
    EXPECT_EQ(Traced("AdSpinWheelClaim"), 1);
    OpenTip("AdDial");
    // Leaves while the wheel is still turning. The prize must come up all the same, and no new tip
    // before it.
    Play("tap ClaimButton\nback\ngone AdDialPanel 1");
    EXPECT_FALSE(Tries("until AdDial 2"));
    Play("until DialAwardPanel 2\nwait 0.5\naway 5");
    EXPECT_GT(TakeGems(), 0) << "a pause settles the prize";
    Play("back\nwait 1");
    // The pause has already paid, so closing the award adds nothing.
    EXPECT_EQ(TakeGems(), 0);
    OpenTip("AdDial");
    Play("until WatchButton 1");
}

TEST_F(LuckySpinTest, TheGuaranteeThePrizeAndTheCapSurviveAQuit)
{
    const auto restart = [&] {
        CloseGame();
        Launch();
        Hasten();
    };
    Hasten();
    // The test needs exactly one spin to be left after those that lead up to the guarantee.
    ASSERT_EQ(Misc().luckySpinClaimLimit, Misc().luckySpinGuarantee + 1);
    for (int spin = 0; spin < Misc().luckySpinGuarantee; ++spin)
        Wheel().Spin(line);
    restart();
    // Moves the mark past whatever the earlier spins paid, so that only the next prize is
    // measured.
    TakeGems();

    Data().noAd.Set(true);
    OpenTip("AdDial");
    Play("tap ClaimButton\nwait 1");
    restart();
    // The gems gained equal the row's id, so they lead straight to its rarity.
    EXPECT_EQ(Rows().at(TakeGems()).rare, Misc().luckySpinRareGive);
    EXPECT_EQ(Data().GetSpinUnluckyTime(), 0);
    EXPECT_FALSE(Tries("until AdDial 4"));
    // SetTime takes milliseconds while GetTime gives seconds. A day later the cap no longer holds.
    SystemTime::SetTime(static_cast<double>(SystemTime::GetTime() + 86400) * 1000);
    Play("until AdDial 4");
}

TEST_F(LuckySpinTest, APrizeOnShowWhenTheGameIsKilledIsPaidOnceAtTheNextStart)
{
    Hasten();
    OpenTip("AdDial");
    Play("tap ClaimButton\nuntil nodeSelectLight 3");
    // Must be read before the restart, since the wheel is gone afterwards.
    const int shown = PrizeUnderThePointer();
    Play("until DialAwardPanel 4\nwait 0.5");
    // The prize is on show but not paid yet; otherwise the kill would test nothing.
    ASSERT_EQ(TakeGems(), 0);
    RestartEngine();
    Launch();
    EXPECT_EQ(TakeGems(), shown);
    EXPECT_EQ(Data().GetSpinTimes(), 1);
    CloseGame();
    Launch();
    EXPECT_EQ(TakeGems(), 0);
}

TEST_F(LuckySpinTest, PrizesFollowTheirWeights)
{
    std::map<int, int> won;
    for (int spin = 0; spin < 2000; ++spin)
        ++won[AdDialManager::GetRandReward(line).id];
    // With weights adding up to 100, 2000 spins give 20 per point of weight. The tolerance is
    // about four standard deviations: weight 25 expects 500, give or take 90.
    for (const LuckySpinConfig& row : ConfigManager::GetLuckySpinConfigsByGroup(line))
        EXPECT_NEAR(won[row.id], 20 * row.weight, 18 * std::sqrt(row.weight)) << row.id;
}

TEST_F(LuckySpinTest, AWheelWithoutTheGuaranteedRarityStillPays)
{
    Hasten();
    Misc().luckySpinRareGive = 0;
    // Puts the counter at the guarantee, so the very next spin looks for the promised rarity,
    // which the line above has changed.
    Data().SetSpinUnluckyTime(Misc().luckySpinGuarantee);
    const int id = Wheel().Spin(line);
    // Spin only draws and remembers the prize; the gems come with Pay.
    Wheel().Prize().Pay();
    EXPECT_EQ(Rows().at(id).group_id, line);
    EXPECT_EQ(TakeGems(), id);
}

TEST_F(LuckySpinTest, TheTipComesAgainAfterARebootAndOnlyForALineWithAWheel)
{
    Hasten();
    Play("until AdDial 4\naway 600\nuntil OfflinePanel\nwait 1.5\ntap ClaimButton");
    Hasten();
    Play("until AdDial 4");
    // One line below the first that has a wheel, and one far beyond the last.
    for (const int other : {Misc().luckySpinTrigger - 1, 99}) {
        Data().userData->history_max_generator_id = other;
        EXPECT_FALSE(AdDialManager::CanShowIcon()) << other;
    }
}

TEST_F(LuckySpinTest, EveryLineHasAWheelThatKeepsThePromiseAndNamesItsPrizes)
{
    // The last prestige entry supplies the highest line, so a line added there is tested as well.
    const int lines = ConfigManager::GetAllPrestigeConfigs().back().generatorCount;
    for (int group = Misc().luckySpinTrigger; group <= lines; ++group)
        EXPECT_NE(AdDialManager::GetRareReward(group, Misc().luckySpinRareGive).id, 0) << group;
    for (const auto& [id, row] : Rows())
        EXPECT_FALSE(DialAwards::GetAwardParamByType(row.rewards).empty()) << id;
}

} // namespace
} // namespace qb
