/*
 * Plays the upgrade, building, prestige and rating panels on saved games with scripted taps, then
 * compares what the screen shows with what the managers and the player's data hold. Tests first
 * launch a save, then set the gold they need, then open a panel and let it settle before looking
 * at it. Where a script can't reach a rule, because a button is grey or hidden, the test calls the
 * manager or raises the click itself.
 */
#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/foundation/GameTime.h"
#include "core/ports/HudView.h"
#include "core/ports/Panels.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/system/Desktop.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenQuery.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"
#include "services/RatingManager.h"
#include "support/GameTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace qb {
namespace {

class UpgradePanelsTest : public GameTest {
protected:
    // Just after the tutorial, with no optional one to come.
    void LaunchWith(double gold)
    {
        Launch("tests/saves/early.json");
        TutorialManager::Instance().IsOptional = false;
        // Comes after the launch, since the loaded save brings its own gold.
        Data().gold.Set(gold);
    }

    // The data goes to the panel as it is; for GeneratorPanel it is the id of the line to show, as
    // in Open(PanelType::GeneratorPanel, 15). The 0.6 s let the panel settle, which matters
    // because Shows does not wait.
    void Open(PanelType type, std::any data = {})
    {
        Panels::Open(type, std::move(data));
        RunSeconds(0.6);
    }

    void Build(int id) { Play(fmt::format("tap Line{}/Build/Button\nwait 0.6", id)); }

    void BuildUntilAskedForRating()
    {
        LaunchWith(1e9);
        Open(PanelType::BuildingPanel);
        Build(2);
        Build(3);
        Play("expect rating_active == true\nback\nuntil ConfirmationPanel 2\nwait 0.6");
    }

    // The limit of 0 seconds asks about this moment, so a false answer costs no waiting. Let
    // movements end before calling it.
    bool Shows(const std::string& target) { return Tries("until " + target + " 0"); }
    static DataManager& Data() { return DataManager::Instance(); }
    // Dereferences at once, so the id must be one that the manager knows.
    static Generator& Line(int id) { return *GeneratorManager::Instance().GetGenerator(id); }
};

// Counts level changes per frame: the number of map entries is the number of repeats, the distance
// between keys is the pace, and each value is how many levels one repeat bought.
TEST_F(UpgradePanelsTest, AHoldBuysEverMoreLevelsAtOnceAndATapOnlyOne)
{
    LaunchWith(1e30);
    Play("tap Generator1\nwait 0.6");
    EXPECT_FALSE(Shows("Navigation/Left"));

    std::map<std::int64_t, int> levelsByFrame;
    Line(1).CountLevel.OnChange(scope, [&] { ++levelsByFrame[Time::Frame()]; });
    const std::int64_t pressed = Time::Frame();
    Play("hold UpgradeCount/Upgrade/Button 6\nwait 0.1");
    // Stops the test here if the hold bought too little, because the code below takes the first
    // three gaps and the last one without checking that they exist.
    ASSERT_GT(levelsByFrame.size(), 40u);
    // The first repeat half a second after the press (and the frames a press takes), then every 0.15 s, less a
    // growing extra per frame that ends at a repeat every sixth frame: 49 repeats in 6 s.
    std::vector<std::int64_t> gaps;
    for (auto at = levelsByFrame.begin(); std::next(at) != levelsByFrame.end(); ++at)
        gaps.push_back(std::next(at)->first - at->first);
    // At 60 frames a second, half a second is 30 frames, and the press itself takes the other 3.
    // The gaps of 9 that follow are 0.15 s.
    EXPECT_EQ(levelsByFrame.begin()->first - pressed, 33);
    EXPECT_THAT(std::vector(gaps.begin(), gaps.begin() + 3), testing::ElementsAre(9, 9, 9));
    EXPECT_EQ(gaps.back(), 6);
    EXPECT_EQ(levelsByFrame.size(), 49u);
    int repeat = 0;
    // The step grows by one level every 13 repeats and stops at 4: repeats 0 to 12 buy 1 each, 13
    // to 25 buy 2, 26 to 38 buy 3, and 39 to 48 buy 4.
    for (const auto& [frame, levels] : levelsByFrame)
        EXPECT_EQ(levels, std::min(1 + repeat++ / 13, 4)) << repeat;

    const int level = Line(1).CountLevel.Get();
    Play("tap UpgradeCount/Upgrade/Button");
    EXPECT_EQ(Line(1).CountLevel.Get(), level + 1);
    // The subscription holds a reference to the local map, so it must end before the map does.
    scope.Clear();
}

TEST_F(UpgradePanelsTest, TheLastLevelsGiveWayToThePlate)
{
    Launch("tests/saves/late.json");
    Data().gold.Set(1e300);
    Open(PanelType::GeneratorPanel, 15);
    // Fails only if the tap lands and the title is gone afterwards. An arrow that takes no tap
    // ends the check before Shows is asked.
    EXPECT_FALSE(Tries("tap Navigation/Right") && !Shows("\"Rocket Parts\""));
    // Asks for far more levels than the line has, so both upgrades stop at their top and show the
    // full plate.
    Line(15).UpgradeCount(100'000);
    Line(15).UpgradeSpeed(100'000);
    for (const char* target : {"UpgradeCount/Upgrade/FullImage/FullText", "UpgradeSpeed/Upgrade/FullImage/FullText",
                               "\"Every milestone reached!\""})
        EXPECT_TRUE(Shows(target)) << target;
    // Turning to the neighbour must bring the upgrade button back, so the plate may not linger
    // from the page before.
    Play("tap Navigation/Left\nuntil \"Jewellery\" 1\nuntil UpgradeCount/Upgrade/Button 1");
}

TEST_F(UpgradePanelsTest, AnArrowWithNoPageBeyondItFadesAndTakesNoTap)
{
    Launch("tests/saves/late.json");
    // Looks the arrow up anew on every call, so the panel must be open at that time.
    const auto alpha = [](const char* arrow) {
        return HudView::Get().Root()->Get<CanvasGroup>(fmt::format("Popups/GeneratorPanel/Navigation/{}", arrow)).alpha;
    };
    // The first, a middle and the last line, with whether the left and the right arrow should
    // work.
    for (const auto& [id, left, right] : {std::tuple{1, false, true}, {8, true, true}, {15, true, false}}) {
        Open(PanelType::GeneratorPanel, id);
        EXPECT_EQ(alpha("Left") == 1, left) << id;
        EXPECT_EQ(alpha("Right") == 1, right) << id;
        // Comes after both alpha checks, because a tap that lands turns to another page.
        EXPECT_EQ(Tries("tap Navigation/Left"), left) << id;
        Play("home");
    }
}

TEST_F(UpgradePanelsTest, ARefusedPurchaseSaysWhyInThePlayersLanguage)
{
    // Must be set before the launch, as the language follows the device when the game starts.
    Desktop::Locale() = {"de", "DE"};
    LaunchWith(0);
    const auto toasts = [&](const char* text, const char* what) {
        EXPECT_TRUE(Tries(fmt::format("until \"{}\" 1", text))) << what;
        // Lets the toast go. The same text is expected many times in a row, and one that lingered
        // would pass for the next.
        RunSeconds(2);
    };

    // A grey button answers a tap.
    for (const auto& [item, button] : {std::pair{"Generator1", "UpgradeCount/Upgrade/Button"},
                                       {"UnloadingArea", "Cargo/Upgrade/Button"},
                                       {"PresortingMachine", "Conveyor/Upgrade/Button"}}) {
        Play(fmt::format("tap {}\nwait 0.6", item));
        const ScreenQuery screen;
        const ShownWidget* grey = screen.Find(button);
        ASSERT_TRUE(grey && !grey->tapPoint) << button;
        // A grey button has no tap point, so the finger goes to the middle of its rectangle: a
        // corner at (100, 40) and a size of (80, 20) give (140, 50).
        player.Tap(grey->rect.Min() + grey->rect.Size() / 2.f);
        toasts("Nicht genug Gold!", button);
        Play("back\nwait 0.6");
    }

    // So do the rules, which a purchase reaches when the gold has gone in the meantime.
    const std::pair<const char*, std::function<void()>> purchases[] = {
        {"line", [] { Line(2).Unlock(); }},
        {"van load", [] { VanManager::Instance().UpgradeCargoLevel(); }},
        {"fleet", [] { VanManager::Instance().UpgradeCountLevel(); }},
        {"belt", [] { ConveyorManager::Instance().UpgradeConveyorLevel(); }},
        {"docks", [] { ConveyorManager::Instance().UpgradeInStock(); }},
        {"outlets", [] { ConveyorManager::Instance().UpgradeOutStock(); }}};
    for (const auto& [what, buy] : purchases) {
        buy();
        toasts("Nicht genug Gold!", what);
    }

    // With gold to spare, only the level can be the reason for the refusal.
    Data().gold.Set(1e300);
    int top = 1;
    // Stops at the last level before the check first holds: if it first holds for 12, top is 11,
    // and a purchase at 11 must be refused.
    while (!ConfigManager::GetVanCargoLevelIsMax(top + 1))
        ++top;
    Data().vanCargoLevel.Set(top);
    VanManager::Instance().UpgradeCargoLevel();
    toasts("Schon auf der höchsten Stufe!", "van load");
}

TEST_F(UpgradePanelsTest, TheYardSellsPlacesUpToTheCentresLimitAndLoadsAndVans)
{
    LaunchWith(1e9);
    Play(R"(tap UnloadingArea
            wait 0.6
            hold InStock/Upgrade/Button 1.5
            until InStock/Upgrade/FullImage/FullText 1
            tap Cargo/Upgrade/Button
            tap Count/Upgrade/Button
            expect van_cargo_level == 2
            expect van_count_level == 2)");
    // Buying in a hold may not run past the limit, even though the gold would pay for more.
    EXPECT_EQ(Data().conveyorInStock.Get(), ConfigManager::GetConveyorInStockLimitBy(1));
}

TEST_F(UpgradePanelsTest, ALineWithoutAnOutletLeadsToTheButtonThatBuysIt)
{
    LaunchWith(1e9);
    // Unlocking through the manager leaves the line without an outlet, so its page offers the
    // button that leads to the conveyor panel.
    Line(2).Unlock();
    Open(PanelType::GeneratorPanel, 2);
    Play("tap GotoBtn\nuntil ConveyorPanel 1\nwait 0.6\nhold Conveyor/Upgrade/Button 2");
    const GameObject& button = HudView::Get().Root()->At("Popups/ConveyorPanel/OutStock/Upgrade");
    // The hand must outlast the belt upgrades bought just before, and go only when the outlet
    // itself is bought.
    EXPECT_TRUE(button.Find("ArrowHand"));
    Play("tap OutStock/Upgrade/Button\nwait 0.1\nexpect conveyor_out_stock == 2");
    EXPECT_FALSE(button.Find("ArrowHand"));
}

TEST_F(UpgradePanelsTest, BuildingMovesTheListOn)
{
    LaunchWith(1e9);
    Open(PanelType::BuildingPanel);
    EXPECT_TRUE(Shows("Line3/Tip/TipText"));
    for (const int id : {2, 3, 4})
        Build(id);
    EXPECT_TRUE(Shows("Line5/Tip/NeedPrestigeText"));
}

TEST_F(UpgradePanelsTest, AListedLineAsksForARatingOnce)
{
    BuildUntilAskedForRating();
    Play(R"(tap "Yes!"
            wait 1
            tap "Rate it"
            wait 0.5
            expect rating_active == false
            expect rating_count == 1)");
    EXPECT_THAT(Desktop::OpenedUrls(), testing::ElementsAre(ConfigManager::GetMiscConfig().ratingAndriodLink));
}

TEST_F(UpgradePanelsTest, AnUnhappyPlayerIsLedToTheHelpDeskAndNotToTheStore)
{
    BuildUntilAskedForRating();
    Play(R"(tap "Not really"
            until "Help us improve" 1
            wait 0.6
            tap "OK"
            until ConversationSheet 2)");
    EXPECT_THAT(Desktop::OpenedUrls(), testing::IsEmpty());
}

TEST_F(UpgradePanelsTest, TheUnlockNoticeNamesTheFirstLineWithinReach)
{
    LaunchWith(1e9);
    Open(PanelType::GenUnlockPanel);
    EXPECT_TRUE(Shows("\"Unlock:Genetator2\""));
    Play("tap Btn\ngone GenUnlockPanel 1");
}

TEST_F(UpgradePanelsTest, NoRatingIsDueInTheCoolDownOrForALineThatWasBuiltBefore)
{
    LaunchWith(1e9);
    const std::pair<std::int64_t, int> cases[] = {{GameTime::TimeSeconds() - 600, 1}, {0, 3}};
    for (const auto& [lastAsked, highestLine] : cases) {
        // The first case leaves the line unlocked, so it is locked again for the second to unlock.
        Line(3).Unlocked.Set(false);
        Data().userData->last_rating_time = lastAsked;
        Data().userData->history_max_generator_id = highestLine;
        RatingManager::Instance().Initialize();
        Line(3).Unlock();
        EXPECT_FALSE(RatingManager::Instance().Active()) << highestLine;
    }
}

TEST_F(UpgradePanelsTest, ARefusedBuildDoesNotCountAsBuilt)
{
    LaunchWith(0);
    Open(PanelType::BuildingPanel);
    // Raises the click directly, as a grey button takes no scripted tap. The refusal must then
    // come from the build itself.
    HudView::Get().Root()->Get<Button>("Popups/BuildingPanel/List/ListContent/Line2/Build/Button").onClick.Raise();
    const Vec3 camera = Camera::Main().GetObject().Position();
    // Two seconds give any camera move towards a new line time to show.
    Play("back\nwait 2");
    EXPECT_FALSE(Line(2).Unlocked.Get());
    EXPECT_EQ(Camera::Main().GetObject().Position(), camera);
}

TEST_F(UpgradePanelsTest, ADoubleTapRebuildsOnceAndOnlyWithThePrice)
{
    LaunchWith(1000);
    Open(PanelType::PrestigePanel);
    // Whether this tap lands does not matter. What counts is that the panel is still there a
    // second later, since 1000 gold does not pay the price.
    Tries("tap BuyBtn/Button");
    Play("wait 1\nuntil PrestigePanel 0");
    Data().gold.Set(1e12);
    Play("tap BuyBtn/Button");
    // The panel may already refuse the second tap, so its result is ignored. Had it rebuilt again,
    // the index would have gone past 2.
    Tries("tap BuyBtn/Button");
    Play("gone PrestigePanel 5\nready\nwait 5\nexpect prestige_index == 2");
}

TEST_F(UpgradePanelsTest, TheLastCentreHasNothingToRebuild)
{
    Launch("tests/saves/late.json");
    Open(PanelType::PrestigePanel);
    // With no centre to follow, the multiplier reads as a question mark and there is no button to
    // buy with.
    EXPECT_TRUE(Shows("\"x?\""));
    EXPECT_FALSE(Shows("BuyBtn/Button"));
}

} // namespace
} // namespace qb
