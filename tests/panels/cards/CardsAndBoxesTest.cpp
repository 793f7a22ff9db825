/*
 * Plays the card and box screens of the launched game through short scripts of taps and waits, and
 * compares what the panels show with what the managers hold. The later tests check that rewards
 * and factors survive restarts without being lost or paid twice. Interruption repeats this at
 * several moments of an opening, counting closed boxes as the cards they will give, so that one
 * sum must hold throughout.
 */
#include "core/config/ConfigManager.h"
#include "core/config/RewardConfigs.h"
#include "core/data/DataManager.h"
#include "core/foundation/GameTime.h"
#include "core/ports/Panels.h"
#include "economy/BoxManager.h"
#include "economy/CardManager.h"
#include "economy/OwedRewards.h"
#include "economy/TechManager.h"
#include "economy/boosters/BoosterKinds.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/views/lines/GeneratorWorkerView.h"
#include "support/FactoryTables.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"

namespace qb {
namespace {

class CardsAndBoxes : public GameTest {
protected:
    void SetUp() override { Launch("tests/saves/cards.json"); }

    // Paths start at the popup manager's object, so only what hangs below it can be found.
    static GameObject& At(std::string_view path) { return PopupManager::Instance()->GetObject().At(path); }
    static std::string TextAt(std::string_view path) { return std::string(At(path).Get<Text>().GetText()); }

    static int CopiesHeld()
    {
        int copies = 0;
        for (const auto& [id, card] : CardManager::Instance().cards)
            copies += card.Count.Get();
        return copies;
    }

    void ShowTiles() { Play("tap Menu/Shop\nwait 0.5"); }

    void OpenWith(std::string_view button)
    {
        // Waits for the panel to appear before waiting for it to go; otherwise the second wait
        // could be over before the opening has begun.
        Play(fmt::format("tap {}\nuntil OpenBoxDependPanel 5\ngone OpenBoxDependPanel\nwait 0.5", button));
    }
};

TEST_F(CardsAndBoxes, AnUpgradeDoublesTheLinesPriceAndReplacesItsMachine)
{
    const auto hasMachine = [](std::string_view name) {
        return std::ranges::any_of(Scene::Get().Root().GetComponentsInChildren<GeneratorWorkerView>(),
                                   [name](const auto* view) { return view->GetObject().name == name; });
    };
    // The line is held by reference and its price copied, so the two can be compared after the
    // upgrade.
    const Generator& line = *GeneratorManager::Instance().GetGenerator(1);
    const double price = line.Price;
    EXPECT_TRUE(hasMachine("Generator1_1"));

    Play("tap Menu/Card\nwait 0.5\ntap Card1/UpgradeButton\nwait 0.5");
    EXPECT_EQ(TextAt("CardUpgradePanel/Card/LevelName"), "Basic");
    // The upgrade is still being shown at this point, with the old level name, and another card
    // cannot be tapped.
    EXPECT_FALSE(Tries("tap Card3/UpgradeButton"));
    Play("wait 1");
    EXPECT_EQ(TextAt("CardUpgradePanel/Card/LevelName"), "Bronze");
    EXPECT_EQ(TextAt("CardPanel/List/Content/Card1/Progress/Slider/Text"), "1/12");
    EXPECT_EQ(line.Price, 2 * price);
    EXPECT_TRUE(hasMachine("Generator1_2"));
    EXPECT_FALSE(hasMachine("Generator1_1"));
}

TEST_F(CardsAndBoxes, TheSupplyTileGoesFromOwnedBoxesToACouponAndTheTimer)
{
    ShowTiles();
    BoxManager& boxes = BoxManager::Instance();
    boxes.NormalBoxCount.Set(1);
    OpenWith("NormalBox/FreeButton");
    // A box that the player owns does not count towards the day's video boxes.
    EXPECT_EQ(boxes.DailyAdBoxCount(), 0);

    DataManager::Instance().coupon.Set(1);
    OpenWith("NormalBox/CostButton");
    EXPECT_EQ(DataManager::Instance().coupon.Get(), 0);
    // Matches from 29:00 to 29:59, which leaves room for the seconds that the opening took.
    EXPECT_TRUE(TextAt("ShopPanel/List/Content/ShopBoxGroup/NormalBox/Timer/Text").starts_with("00:29:"));
    EXPECT_FALSE(Tries("until NormalBox/CostButton 1"));
}

TEST_F(CardsAndBoxes, ASkippedVideoOpensNothingAndAWatchedOneDoes)
{
    // With neither a box nor a coupon left, the button leads to a video.
    BoxManager::Instance().NormalBoxCount.Set(0);
    DataManager::Instance().coupon.Set(0);
    ShowTiles();
    // The skip applies to one video: the next tap gives no such order, and its box is opened and
    // counted.
    Play("wait 2\nsdk video skip\ntap NormalBox/CostButton\nwait 5");
    EXPECT_EQ(BoxManager::Instance().DailyAdBoxCount(), 0);
    OpenWith("NormalBox/CostButton");
    EXPECT_EQ(BoxManager::Instance().DailyAdBoxCount(), 1);
}

TEST_F(CardsAndBoxes, ACapReachedTodayStaysReachedWhenTheDateGoesBackAndForth)
{
    UserData& record = *DataManager::Instance().userData;
    // Writes the reached cap straight into the record; closing the game then saves it, and each
    // launch below judges it against the shifted clock.
    record.dailyAdBoxCount = ConfigManager::GetBoxConfig(BoxType::Normal).daily_ad_limit;
    record.lastAdBoxTime = GameTime::TimeSeconds();
    CloseGame();
    constexpr std::int64_t day = 86400;
    // The shifts cancel out in pairs, -1 + 1 and -3 + 3 days, so the clock is back on the first
    // day when Advance adds the one day that renews the boxes.
    for (const std::int64_t shift : {-day, day, -3 * day, 3 * day}) {
        clock.Shift(shift);
        Launch();
        EXPECT_TRUE(BoxManager::Instance().NoMoreDailyAdBox()) << shift;
        EXPECT_FALSE(BoxManager::Instance().HasAdBox.Get()) << shift;
        CloseGame();
    }
    clock.Advance(day);
    Launch();
    EXPECT_EQ(BoxManager::Instance().DailyAdBoxCount(), 0) << "the next day has boxes of its own";
}

TEST_F(CardsAndBoxes, DetailsListOnlyWhatCanBeDrawn)
{
    ShowTiles();
    Play("tap GemBox/DetailsButton\nwait 0.5");
    double total = 0;
    for (const GameObject* row : At("BoxDetailsPanel/List/Content").Children()) {
        // stod reads the leading number and ignores what follows it, such as a percent sign.
        total += std::stod(std::string(row->Get<Text>("Probability").GetText()));
        EXPECT_THAT(std::string(row->Get<Text>("Name").GetText()), testing::Not(testing::ContainsRegex("Line [57]")));
    }
    // The shown figures are rounded, so their sum may miss 100 by a little.
    EXPECT_NEAR(total, 100, 0.05);
}

TEST_F(CardsAndBoxes, ATableOfNoWeightOpensAnEmptyBox)
{
    // The only entry has weight 0, so the total weight is 0 and there is nothing to draw.
    FactoryTables().Replace("box_chance.json", R"([{"group": 1, "reward": "product|2", "weight": 0}])").Load();
    // The game is already running, so the manager has to read the replaced table again.
    BoxManager::Instance().Initialize();
    const int copies = CopiesHeld();
    Panels::Open(PanelType::OpenBoxDependPanel,
                 std::vector{*BoosterManager::FromString<BoosterAddToBox>("addToBox|1|1")});
    // The opening must still come to its end and close, even without a card to show.
    Play("until OpenAdBoxPanel 1\ngone OpenBoxDependPanel 10");
    EXPECT_EQ(CopiesHeld(), copies);
}

// Puts many lasting effects in place, then restarts ten times. An effect that is applied once more
// on each load would add up and show in the prices or balances.
TEST_F(CardsAndBoxes, RestartsChangeNoBalanceAndNoFactor)
{
    for (TechData* tech : TechManager::Instance().GetItems())
        for (int level = 0; level < 2; ++level)
            TechManager::Instance().NextLevel(*tech);
    for (const char* booster : {"addBuffGroup|3", "addBuffGroup|6", "addBuffGroup|1", "addToBox|Gem", "profit|0|2|900"})
        BoosterManager::TakeEffect(booster);
    const auto state = [this] {
        // Lets what is still running settle, so that each state is taken at a comparable moment.
        Play("wait 2.1");
        const DataManager& data = DataManager::Instance();
        std::string text = fmt::format("{} {} {} {} {}", data.gem.Get(), data.coupon.Get(), data.offlineRevenue.Get(),
                                       BoxManager::Instance().GemBoxCount.Get(), CopiesHeld());
        // Five significant digits hide rounding noise but still show a factor applied twice.
        for (const Generator& line : GeneratorManager::Instance().Generators())
            text += fmt::format(" {:.5g}/{:.5g}", line.Price, line.UpgradeCostReduce.Get());
        return text;
    };
    // Taken after all effects, since only the restarts must change nothing.
    const std::string before = state();
    for (int restart = 0; restart < 10; ++restart) {
        CloseGame();
        Launch();
        ASSERT_EQ(state(), before) << restart;
    }
}

// How far into the opening of two boxes the player leaves: before its first frame, on the first and the second card,
// in the second box, and after the end.
class Interruption : public CardsAndBoxes, public testing::WithParamInterface<double> {
protected:
    void BeginOpening()
    {
        // With single cards alone to draw, the total is known whatever the dice say.
        FactoryTables().Replace("box_chance.json", R"([{"group": 1, "reward": "addToCard|6|1", "weight": 1}])").Load();
        BoxManager::Instance().Initialize();
        // Reckoned before the panel opens, as the opening itself changes what is held. With 10
        // cards held and a limit of 4 a box, two boxes make it 18.
        expected = Held() + 2 * ConfigManager::GetBoxConfig(BoxType::Normal).open_limit;
        Panels::Open(PanelType::OpenBoxDependPanel,
                     std::vector{*BoosterManager::FromString<BoosterAddToBox>("addToBox|1|2")});
        // For 0 no frame is played, so the player leaves before the panel has shown anything.
        if (GetParam() > 0)
            Play(fmt::format("wait {}", GetParam()));
    }

    // A box that is still closed counts as the cards that it holds.
    static int Held()
    {
        // Makes the sum independent of progress: opening a box lowers the second part by as much
        // as its cards raise the first.
        return CopiesHeld() +
               BoxManager::Instance().NormalBoxCount.Get() * ConfigManager::GetBoxConfig(BoxType::Normal).open_limit;
    }

    int expected = 0;
};

TEST_P(Interruption, AKillLeavesEachRewardOrItsBoxOnce)
{
    BeginOpening();
    // Only what is saved here outlives the restart, which skips the orderly closing.
    DataManager::Instance().SaveDataCache();
    RestartEngine();
    Launch();
    EXPECT_EQ(Held(), expected);
    CloseGame();
    Launch();
    // The first launch settles what was owed; a second one must not pay it again.
    EXPECT_EQ(Held(), expected);
}

// Differs from a kill in that the game closes in order, with no explicit save beforehand.
TEST_P(Interruption, ClosingTheGameLeavesAllRewardsOnce)
{
    BeginOpening();
    CloseGame();
    Launch();
    EXPECT_EQ(Held(), expected);
}

TEST_P(Interruption, APausePaysAllAndTheRestOfTheShowNothing)
{
    BeginOpening();
    // The pause pays at once whatever the show has not handed out yet, so the total is right while
    // the panel is still open.
    Play("away 1");
    EXPECT_EQ(Held(), expected);
    Play("gone OpenBoxDependPanel");
    // False means that nothing was left to pay.
    EXPECT_FALSE(OwedRewards::PayAll());
    EXPECT_EQ(Held(), expected);
}

// Seconds into the show. They follow its pace, so if the animations change, these values must be
// chosen anew to hit the same moments.
INSTANTIATE_TEST_SUITE_P(CardsAndBoxes, Interruption, testing::Values(0, 3, 4.5, 11, 16));

} // namespace
} // namespace qb
