/*
 * Plays the coffee machine from end to end: unlocking, brewing, the buff, the bean game and the
 * visiting workers. Each test starts from one saved record; scripts given to Play act as the
 * player and check the record, while direct calls to the managers prepare a state or read a
 * result. OpenMachine unlocks the machine first, and Win needs the panel that it opens. Several
 * tests break the run off, by an orderly close or by dropping the engine, and then launch again to
 * check that gifts, brews and won beans are paid exactly once.
 */
#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/foundation/SystemTime.h"
#include "core/ports/Panels.h"
#include "economy/buffs/BuffManager.h"
#include "economy/coffee/CoffeeMachineManager.h"
#include "engine/json/Json.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "logistics/scene/Map.h"
#include "logistics/scene/SceneView.h"
#include "logistics/views/coffee/Behaviors.h"
#include "logistics/views/coffee/CoffeeMachine.h"
#include "logistics/views/coffee/CoffeeWorker.h"
#include "logistics/views/raisers/RaiserManager.h"
#include "panels/coffee/CoffeeBeansItem.h"
#include "panels/coffee/CoffeeGamePanel.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"

namespace qb {
namespace {

class CoffeeTest : public GameTest {
protected:
    CoffeeTest() { Launch("tests/saves/coffee.json"); }

    static DataManager& Data() { return DataManager::Instance(); }
    static CoffeeMachineManager& Machine() { return CoffeeMachineManager::Instance(); }
    // The getter returns a const reference; casting the const away lets a test change the very
    // values that the game reads.
    static MiscConfig& Misc() { return const_cast<MiscConfig&>(ConfigManager::GetMiscConfig()); }
    static CoffeeWorker& Visitor(int index)
    {
        return *Map::Instance()->sceneView->raiserManager->CoffeeWorkers().at(index);
    }

    static void Unlock()
    {
        // The save meets 2-2 but neither 2-3 nor 3-1, as the first test shows. The rule 1-9 names
        // an earlier centre, so it is met although its line number is higher.
        Misc().coffeeFunctionUnlock = "1-9";
        Machine().CheckUnlock(false);
    }

    void OpenMachine()
    {
        Unlock();
        Panels::Open(PanelType::CoffeeMachinePanel);
        Play("wait 0.5");
    }

    // Plays until the first reward ends the game, and answers its beans.
    int Win()
    {
        Misc().freeCoffeeBeansMaxItems = 1;
        // Plenty of steps, so that the game ends by its first reward and not by running out of
        // taps.
        Misc().freeCoffeeBeansSteps = 99;
        Play("tap GameButton\nuntil CoffeeGamePanel 5\nwait 0.6");
        const auto& game = dynamic_cast<CoffeeGamePanel&>(*PopupManager::Instance()->CurrentPanel());
        // Halving the counter taps each card twice before going on: Card0, Card0, Card1, Card1 and
        // so forth. The board is asked before each tap, so no card is tapped once the game is
        // over.
        for (int tap = 0; !game.Board().IsOver(); ++tap)
            Play(fmt::format("tap Card{}", tap / 2));
        EXPECT_GT(game.Board().Beans(), 0);
        return game.Board().Beans();
    }
};

TEST_F(CoffeeTest, UnlocksOnceByCentreAndLines)
{
    // These 5 beans must not survive the unlock: the check below wants exactly the gift, not the
    // gift plus 5.
    Data().coffeeBeans.Set(5);
    // The save stands right at 2-2, so a later centre (3-1) or one line more (2-3) keeps the
    // machine shut, and its visitor hidden.
    for (const auto& [rule, opens] : {std::pair("3-1", false), {"2-3", false}, {"2-2", true}}) {
        Misc().coffeeFunctionUnlock = rule;
        Machine().CheckUnlock(false);
        EXPECT_EQ(Machine().UnlockedState.Get(), opens) << rule;
        EXPECT_EQ(Visitor(0).GetObject().IsActiveInHierarchy(), opens) << rule;
    }
    EXPECT_EQ(Data().coffeeBeans.Get(), Misc().freeCoffeeBeans);
    // One bean short of a brew. If a second check gave the gift again, MakeCoffee would find
    // enough beans and succeed.
    Data().coffeeBeans.Set(CoffeeMachineManager::BrewCost() - 1);
    Machine().CheckUnlock(false);
    EXPECT_FALSE(Machine().MakeCoffee());
}

// The record is stored before the view stands, and must not hold the unlock without the gift.
TEST_F(CoffeeTest, OpeningAsTheRecordLoadsStoresTheGiftWithIt)
{
    Json record = Json::Parse(Files::Read("tests/saves/coffee.json"));
    // This is a copy of the array, so the longer list has to be set back into the record before it
    // is dumped.
    Json::Array lines = record["generators"].AsArray();
    lines.push_back(Json::Parse(R"({"id": 3, "countLevel": 1, "timeLevel": 1})"));
    record.Set("generators", lines);
    const std::filesystem::path file = folder.Path() / "three.json";
    Files::Replace(file, record.Dump());
    // The fixture has already launched a game, so the engine must be restarted before another
    // record can be loaded.
    RestartEngine();
    Launch(file.string());
    Play(fmt::format("expect coffee_unlocked == true\nexpect coffee_beans == {}", Misc().freeCoffeeBeans));
    // No CloseGame here: the second launch sees only what was stored while the game ran.
    RestartEngine();
    Launch();
    EXPECT_EQ(Data().coffeeBeans.Get(), Misc().freeCoffeeBeans);
}

TEST_F(CoffeeTest, QuittingDuringABrewKeepsTheBuffOnce)
{
    OpenMachine();
    Play("tap MakeButton\nwait 1");
    // The first brew is still under way, so a second one is refused and costs nothing; the bean
    // count below allows for a single brew.
    EXPECT_FALSE(Machine().MakeCoffee());
    CloseGame();
    Launch();
    Play("wait 3\nexpect buffs.length == 1");
    EXPECT_TRUE(Machine().ActiveState.Get());
    EXPECT_EQ(Data().buffMultipleIncomeA.Get(), Misc().coffeeEffect);
    EXPECT_EQ(Data().coffeeBeans.Get(), Misc().freeCoffeeBeans - CoffeeMachineManager::BrewCost());
    // The tolerance of 15 leaves room for the time that the waits and the relaunch take.
    EXPECT_NEAR(Machine().GetCoffeeNotificationLeftTime(), Misc().coffeeTimeLimited, 15);
}

// Beans are spent on a brew and a game is won before either pays; whatever is stored meanwhile, a kill loses neither.
TEST_F(CoffeeTest, ABrewAndAWonGameThatAKillCutsShortArePaidOnceAtTheNextStart)
{
    // Stores the record as it stands and then drops the engine without CloseGame, so nothing that
    // an orderly close would settle gets done.
    const auto kill = [&] {
        Data().SaveDataCache();
        RestartEngine();
        Launch();
    };
    OpenMachine();
    Play("tap MakeButton\nwait 1");
    kill();
    Play("wait 1\nexpect buffs.length == 1");
    EXPECT_EQ(Data().buffMultipleIncomeA.Get(), Misc().coffeeEffect);
    // From here on this is the expected balance: the gift less one brew, then plus the beans of
    // the won game.
    int beans = Misc().freeCoffeeBeans - CoffeeMachineManager::BrewCost();
    EXPECT_EQ(Data().coffeeBeans.Get(), beans);

    OpenMachine();
    beans += Win();
    kill();
    EXPECT_EQ(Data().coffeeBeans.Get(), beans);
    // An orderly close and start after the recovery must add nothing, neither a second buff nor
    // the beans again.
    CloseGame();
    Launch();
    Play("expect buffs.length == 1");
    EXPECT_EQ(Data().coffeeBeans.Get(), beans);
}

TEST_F(CoffeeTest, TheBuffRunsOutAndTheTipLeadsBack)
{
    Unlock();
    Misc().coffeeReminderStartTime = 1;
    // The buff is written straight into the record, so no brew is needed. BuffManager has to read
    // the row before UpdateState lets the machine follow it.
    Data().GetUserBuffDatas().push_back({"BuffMultipleIncomeA", SystemTime::GetTime(), "3|3"});
    BuffManager::Instance().Initialize();
    Machine().UpdateState();
    Machine().CheckTip();
    // The buff still runs after two seconds, so the tip must not show yet; it has to appear within
    // the next four.
    Play("wait 2");
    EXPECT_FALSE(Machine().isShowTip);
    Play("until AdCoffee 4\nwait 0.5\ntap AdCoffee/Btn\nwait 0.5\nexpect buffs.length == 0\ntap MakeButton");
    EXPECT_TRUE(Machine().IsBrewing());
}

TEST_F(CoffeeTest, TheMachineStopsWhenTheBuffEndsAlsoAfterAPause)
{
    Unlock();
    Data().GetUserBuffDatas().push_back({"BuffMultipleIncomeA", SystemTime::GetTime(), "3|3"});
    BuffManager::Instance().Initialize();
    Machine().UpdateState();
    // Without this check the test would also pass if the buff had never started.
    ASSERT_TRUE(Machine().ActiveState.Get());
    // The machine must have stopped after 2 seconds away and 1.5 of play, so the time away has to
    // count towards the buff.
    Play("away 2\nwait 1.5");
    EXPECT_FALSE(Machine().ActiveState.Get());
}

TEST_F(CoffeeTest, AWonGameIsPaidHoweverItIsLeft)
{
    OpenMachine();
    // A watched video doubles the win: with 10 beans held and 4 won, 18 are expected.
    int beans = Data().coffeeBeans.Get() + 2 * Win();
    // The result of this tap is ignored on purpose: whether or not the game can be closed here,
    // the offer to double must follow.
    Tries("tap CoffeeGamePanel/Title/CloseBtn");
    Play("until AdDoubleBeansBtn 3\nwait 0.5\ntap AdDoubleBeansBtn\ngone CoffeeGamePanel 5");
    EXPECT_EQ(Data().coffeeBeans.Get(), beans);

    beans += Win();
    // The video fails after the tap, so the win is paid once, without the doubling.
    Play("until AdDoubleBeansBtn 3\nwait 0.5\nsdk video fail\ntap AdDoubleBeansBtn\ngone CoffeeGamePanel 5");
    EXPECT_EQ(Data().coffeeBeans.Get(), beans);

    // This win is left without any choice made; closing and starting again must still pay it,
    // once.
    beans += Win();
    CloseGame();
    Launch();
    EXPECT_EQ(Data().coffeeBeans.Get(), beans);
}

TEST_F(CoffeeTest, TheHarvestShowsEachRewardWithItsCountAndBeans)
{
    OpenMachine();
    const int beans = Win();
    Play("until AdDoubleBeansBtn 3");
    const auto& game = dynamic_cast<CoffeeGamePanel&>(*PopupManager::Instance()->CurrentPanel());
    const std::vector<CoffeeBoard::Haul> hauls = game.Board().Hauls();
    const std::vector<CoffeeBeansItem*> lines = game.GetObject().GetComponentsInChildren<CoffeeBeansItem>();
    ASSERT_EQ(lines.size(), hauls.size());
    // Win stops at the first reward, so there is just one line. The checks on the sizes are
    // ASSERTs because element 0 is read next.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->RewardId, hauls[0].config.reward_id);
    EXPECT_EQ(lines[0]->Num, 1);
    const GameObject& line = lines[0]->GetObject();
    EXPECT_EQ(line.Get<Text>("RewardNumTxt").GetText(), "x1");
    EXPECT_EQ(line.Get<Text>("Beans/Text").GetText(), std::to_string(beans));
    EXPECT_EQ(line.Get<Image>("Icon").GetSprite().Path(),
              fmt::format("Quellbrook/Images/Coffee/reward_icon{}", hauls[0].config.squars));
}

TEST_F(CoffeeTest, GamesBeyondTheDaysLimitCostACouponOrAVideo)
{
    // With no free games left in the day, even the first game has to be paid for.
    Misc().freeCoffeeBeansDailyTimes = 0;
    OpenMachine();
    // A skipped video closes the sheet but starts no game, so the day's count stays at 0.
    Play("sdk video skip\ntap GameButton\ngone VideoSheet 4\nwait 1\nexpect free_coffee_game == 0");
    // One coupon pays for the game and the other for the extra steps, which leaves 0.
    Data().coupon.Set(2);
    Play("tap GameButton\nwait 0.6\ntap AddStepBtn\ngone AddStepBtn 1\nexpect free_coffee_game == 1");
    Play(fmt::format("until \"{}\" 1", Misc().freeCoffeeBeansSteps + Misc().adsCoffeeBeansSteps));
    EXPECT_EQ(Data().coupon.Get(), 0);

    // The count of 1 is now dated a day back, so it no longer applies and today's count reads 0.
    Data().userData->free_coffee_game_ts = SystemTime::GetDateTime() - TimeSpan::FromDays(1);
    EXPECT_EQ(CoffeeMachineManager::GetFreeGameNums(), 0);
}

TEST_F(CoffeeTest, BuyingItForGoodHiresTheBarista)
{
    OpenMachine();
    const auto& corner = dynamic_cast<CoffeeMachine&>(*Map::Instance()->FindItem("CoffeeMachine"));
    EXPECT_FALSE(corner.coffeeMan->GetObject().IsActiveInHierarchy());
    Play("tap Buy/BuyButton\nwait 0.6\nsdk buy ok\ntap CoffeeBuffPackagePanel/BuyButton\n"
         "gone CoffeeBuffPackagePanel 5\nuntil \"Endless\" 1");
    EXPECT_TRUE(corner.coffeeMan->GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(Machine().ActiveState.Get());
    // With endless coffee there is nothing left to brew, win or buy, so all three buttons are
    // disabled.
    for (const char* button : {"Make/MakeButton", "Game/GameButton", "Buy/BuyButton"})
        EXPECT_FALSE(PopupManager::Instance()->CurrentPanel()->GetObject().Get<Button>(button).interactable) << button;
}

TEST_F(CoffeeTest, VisitorsGoTheirRoundsOnlyWithCoffee)
{
    Unlock();
    // An empty round must not hang the game.
    Visitor(1).behaviorController->behaviorInfos.clear();
    // The machine is unlocked but not active yet, so visitor 0 must not have moved from here after
    // two seconds.
    const Vec3 home = Visitor(0).Position();
    Play("wait 2");
    EXPECT_EQ(Visitor(0).Position(), home);

    // Set directly, without a brew, since the visitors only need the machine to be active.
    Machine().ActiveState.Set(true);
    Play("wait 3");
    EXPECT_GT(distance(Visitor(0).Position(), home), 3);
    EXPECT_FALSE(Visitor(2).IsAvailable()) << "its line is not built";
    // Eight seconds in all cover a whole round: well away from home after three, back on the spot
    // after five more.
    Play("wait 5");
    EXPECT_LT(distance(Visitor(0).Position(), home), 0.001f);
    EXPECT_EQ(Visitor(0).coffeeAnimator->StateName(), "coffee_icon");
}

} // namespace
} // namespace qb
