/*
 * Sells levels and outlets of the presorter and runs two tutorial guides over the same buttons.
 * UpdateStatus reads the figures afresh and subscribes to nothing, so each purchase calls it
 * again. Init picks at most one guide or pointing hand, and the member hand holds the arrow of the
 * outlet, whichever way it came. The map focus set in Init is given back in OnClosing.
 */
#include "panels/upgrades/ConveyorPanel.h"

#include "core/config/ConfigManager.h"
#include "core/config/ProgressConfigs.h"
#include "core/data/DataManager.h"
#include "core/ports/MapView.h"
#include "core/ports/Panels.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Prefab.h"
#include "logistics/model/ConveyorManager.h"
#include "panels/tutorial/PanelGuide.h"
#include "panels/upgrades/UpgradeRows.h"

namespace qb {
namespace {

constexpr double handSeconds = 5;

bool IsGuidingToOutlet()
{
    return TutorialManager::Instance().IsGuiding(TutorialManager::SecondOutlet);
}

} // namespace

void ConveyorPanel::Init()
{
    UpdateStatus();
    MapView::Get().FocusMapItem("PresortingMachine", GetFocusPos());
    OnUpgradeClick(At("Conveyor"), showing, [this] { OnUpgradeLevel(); });
    OnUpgradeClick(At("OutStock"), showing, [this] { OnUpgradeOutStock(); });

    const auto* reason = FindData<std::string>();
    // The order is the priority: the guide to the first levels, then the one to the second outlet,
    // then the hand for a visitor from a line. The data may be absent, hence the null check on
    // reason.
    if (TutorialManager::Instance().Complete(7, 3))
        GuideFirstLevels();
    else if (IsGuidingToOutlet())
        GuideSecondOutlet();
    else if (reason && *reason == "GenGoto")
        PointAtOutlet();
}

void ConveyorPanel::InitShow()
{
    if (IsGuidingToOutlet())
        Panels::Open(PanelType::TutorialPanel);
}

void ConveyorPanel::GuideFirstLevels()
{
    PanelGuide& guide = PanelGuide::Create("ConveyorTutorial", GetObject());
    guide.Spotlight(At("Conveyor/Upgrade"));
    guide.ShowTip(0.5f);
    DataManager::Instance().conveyorLevel.Subscribe(showing, [&guide](int level) {
        const int goal = ConfigManager::GetTutorialConfig().tutorialUpgradeSorter;
        guide.SetTip(Localization::Format("tips_upgrade_conveyor", level, goal));
        // At least the goal, not exactly it, so a level already past the goal completes the step
        // too. With a goal of 3, level 2 just rewrites the tip and level 3 completes the step.
        if (level >= goal)
            TutorialManager::Instance().Complete(7, 4);
    });
    // The last step leads the player to the close button, and OnClosing completes it.
    TutorialManager::Instance().OnReach(showing, 7, 5, [this, &guide] {
        guide.HideTip();
        guide.Spotlight(At("Title/CloseBtn"));
    });
}

void ConveyorPanel::GuideSecondOutlet()
{
    RemoveHand();
    PanelGuide& guide = PanelGuide::Create("ConveyorTutorial", GetObject());
    guide.PointAt(At("OutStock/Upgrade"));
    hand = guide.GetObject();
}

void ConveyorPanel::UpdateStatus()
{
    const DataManager& player = DataManager::Instance();
    const ConveyorManager& conveyor = ConveyorManager::Instance();
    SetText("Efficiency/Value", PerMinuteText(conveyor.GetEfficiency()));
    SetText("Speed/Value", UnloadingTimeText());

    const int level = player.conveyorLevel.Get();
    ShowBadge(At("Conveyor"), LevelText(level));
    // The third argument tells whether the top is reached, so the config is asked about the level
    // after the present one.
    ShowOffer(At("Conveyor"), conveyor.GetUpgradeLevelPrice(), ConfigManager::GetConveyorLevelIsMax(level + 1));

    const int prestige = player.userData->prestige_index;
    const int outlets = conveyor.GetOutStockCount();
    const int limit = ConfigManager::GetConveyorOutStockLimitBy(prestige);
    const bool needsLargerCentre = prestige < conveyor.GetUpgradeOutStockSceneLimit();
    ShowBadge(At("OutStock"), fmt::format("{}/{}", outlets, limit));
    // Closed by either bound: with 3 outlets and a limit of 4 it is still open, unless the next
    // outlet needs a higher prestige. A missing conveyor level does not close it but shows in the
    // tip below.
    ShowOffer(At("OutStock"), conveyor.GetUpgradeOutStockPrice(), outlets >= limit || needsLargerCentre);

    const int neededLevel = conveyor.GetUpgradeOutStockLevelLimit();
    // While a larger centre is needed, a higher level alone would not help, so the tip about
    // levels stays hidden.
    const bool needsLevel = !needsLargerCentre && level < neededLevel;
    SetText("OutStock/Tip/Text", Localization::Format("ui_conveyor_limit", neededLevel));
    Show("OutStock/Tip", needsLevel);
    Show("OutStock/Desc", !needsLevel);
}

void ConveyorPanel::OnUpgradeLevel()
{
    ConveyorManager::Instance().UpgradeConveyorLevel();
    UpdateStatus();
}

void ConveyorPanel::OnUpgradeOutStock()
{
    // Asked first: paying may leave too little gold for the guide, which then withdraws.
    const bool isGuided = IsGuidingToOutlet();
    ConveyorManager& conveyor = ConveyorManager::Instance();
    conveyor.UpgradeOutStock();
    // A refused purchase leaves the count at 1, so the guide is ended only once the second outlet
    // stands.
    if (isGuided && conveyor.GetOutStockCount() > 1)
        TutorialManager::Instance().EndOptional1();
    // Asked again after the purchase, which may have ended the guide. As long as it still runs,
    // the arrow stays.
    if (!IsGuidingToOutlet())
        RemoveHand();
    UpdateStatus();
}

void ConveyorPanel::PointAtOutlet()
{
    RemoveHand();
    hand = Instantiate(Prefab::Load("Quellbrook/Prefabs/UI/ArrowHand"), &At("OutStock/Upgrade"));
    hand->DestroyAfter(handSeconds);
}

void ConveyorPanel::RemoveHand()
{
    // The member is emptied before the object is destroyed, so a second call finds nothing to
    // remove.
    if (const Ref<GameObject> shown = std::exchange(hand, nullptr))
        shown->Destroy();
}

void ConveyorPanel::OnOverlayClick()
{
    if (!IsGuidingToOutlet())
        ClosePanel();
}

void ConveyorPanel::OnClosing()
{
    MapView::Get().CancelFocusMapItem();
    TutorialManager::Instance().Complete(7, 5);
}

} // namespace qb
