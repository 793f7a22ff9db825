/*
 * Opens the quest, statistics and tech panels on saved games and compares what they show with the
 * models and the configuration behind them. At finds an object by its path below Popups, and
 * TextAt and Gems read the values to compare. Some tests change the model directly, then open the
 * panel so that it shows the new state.
 */
#include "core/config/ConfigManager.h"
#include "core/config/ProgressConfigs.h"
#include "core/data/DataManager.h"
#include "core/ports/HudView.h"
#include "core/ports/Panels.h"
#include "economy/TaskManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "logistics/model/GeneratorManager.h"
#include "panels/progress/DataPanel.h"
#include "support/GameTest.h"
#include "ui/skins/SceneSkins.h"

#include <fmt/core.h>

namespace qb {
namespace {

class ProgressPanelsTest : public GameTest {
protected:
    static GameObject& At(const std::string& path) { return HudView::Get().Root()->At("Popups/" + path); }
    static std::string TextAt(const std::string& path) { return At(path).Get<Text>().GetText(); }
    static int Gems() { return DataManager::Instance().gem.Get(); }
};

TEST_F(ProgressPanelsTest, AQuestPaysOnceEvenAcrossAReopeningAndMakesWayForTheNext)
{
    Launch("tests/saves/late.json");
    // The id and the expected sum are taken before the claim, because afterwards another quest
    // takes this one's place. The second tap may miss; what counts is that the reward is added
    // once.
    const int id = TaskManager::Instance().GetCurrentTaskIds().front();
    ASSERT_TRUE(TaskManager::Instance().CheckTaskReward(id));
    const int expected = Gems() + ConfigManager::GetTaskConfig(id).reward.qty;
    const std::string collect = fmt::format("Task{}/CollectButton", id);

    Play("tap Buttons/Task\nwait 0.5\ntap " + collect);
    Tries("tap " + collect);
    Panels::Open(PanelType::TaskPanel);
    Play("gone " + collect + " 2\nwait 2");
    EXPECT_EQ(Gems(), expected);
    EXPECT_EQ(At("TaskPanel/ItemContent").ChildCount(), 3);
}

TEST_F(ProgressPanelsTest, TheStatisticsMarkTheBestAndTheWorstLineOnlyAmongSeveral)
{
    Launch("tests/saves/early.json");
    Play("tap Buttons/Data\nwait 0.5");
    EXPECT_EQ(At("DataPanel/List/ListContent").ChildCount(), 1);
    EXPECT_FALSE(At("DataPanel/List/ListContent/Line1/Tip").IsActiveSelf());
    Play("tap Title/CloseBtn\ngone DataPanel 1\nwait 0.5");

    for (const int id : {2, 3}) {
        Generator& line = *GeneratorManager::Instance().GetGenerator(id);
        line.Unlocked.Set(true);
        line.Speed.Set(id == 2 ? 1e9 : 0);
        line.Price = 1;
    }
    Panels::Open(PanelType::DataPanel);
    EXPECT_EQ(TextAt("DataPanel/List/ListContent/Line2/Tip/Text"), "Earns most");
    EXPECT_EQ(TextAt("DataPanel/List/ListContent/Line3/Tip/Text"), "Earns least");
}

TEST_F(ProgressPanelsTest, TheStatisticsPriceAParcelInTheScenesOwnCoin)
{
    for (const char* save : {"tests/saves/early.json", "tests/saves/event.json"}) {
        Launch(save);
        Play("wait 3\nhome");
        Panels::Open(PanelType::DataPanel);
        EXPECT_EQ(At("DataPanel/List/ListContent/Line1/Value/Icon").Get<Image>().ShownSprite(),
                  Sprite::Load(SceneSprite(AutomaticTarget::Money)))
            << save;
        CloseGame();
    }
}

TEST_F(ProgressPanelsTest, ATechDescribesWhatItsNextLevelAddsUntilItIsComplete)
{
    Launch("tests/saves/late.json");
    const std::string row = "TechPanel/List/Content/Tech1/";
    DataManager::Instance().gem.Set(0);
    Play("tap Menu/Tech\nwait 0.5");
    EXPECT_FALSE(At(row + "UpgradeButton").Get<Button>().interactable);

    // Enough gems for all the upgrades below, so from here on the level alone decides what the row
    // shows.
    DataManager::Instance().gem.Set(10000);
    Play("tap Tech1/UpgradeButton\nwait 0.3\ntap Tech1/UpgradeButton\nwait 0.3");
    EXPECT_EQ(Gems(), 10000 - ConfigManager::GetTechConfig(1, 1).cost - ConfigManager::GetTechConfig(1, 2).cost);
    EXPECT_EQ(TextAt(row + "Desc"), "All lines: 25% more income.");

    // Two upgrades are done and these six make eight, the last level. The text then gives the
    // total of 200% instead of the next step, as no step is left.
    for (int level = 2; level < 8; ++level)
        Play("tap Tech1/UpgradeButton\nwait 0.3");
    EXPECT_TRUE(At(row + "CompletedMark").IsActiveSelf());
    EXPECT_EQ(TextAt(row + "Desc"), "All lines: 200% more income.");
}

} // namespace
} // namespace qb
