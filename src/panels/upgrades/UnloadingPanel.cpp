/*
 * Shows the yard's figures and sells its three upgrades. Init draws the rows, moves the camera and
 * binds the buttons; each button calls its manager and then has UpdateStatus read everything
 * afresh. In the tutorial the panel also walks through steps 4 to 6 of stage 6, the last of which
 * is completed by closing it.
 */
#include "panels/upgrades/UnloadingPanel.h"

#include "core/config/ConfigManager.h"
#include "core/data/DataManager.h"
#include "core/foundation/BigString.h"
#include "core/ports/MapView.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/locale/Localization.h"
#include "engine/reactive/Timer.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/VanManager.h"
#include "panels/tutorial/PanelGuide.h"
#include "panels/upgrades/UpgradeRows.h"

namespace qb {

void UnloadingPanel::Init()
{
    UpdateStatus();
    MapView::Get().FocusMapItem("UnloadingArea", GetFocusPos());
    OnUpgradeClick(At("InStock"), showing, [this] { OnUpgradeInStock(); });
    OnUpgradeClick(At("Cargo"), showing, [this] { OnUpgradeCargoFun(); });
    OnUpgradeClick(At("Count"), showing, [this] { OnUpgradeCountFun(); });
    // The guide is set up only if this call answers true, so an ordinary visit goes without it.
    if (TutorialManager::Instance().Complete(6, 4))
        GuideSecondPlace();
}

void UnloadingPanel::GuideSecondPlace()
{
    PanelGuide& guide = PanelGuide::Create("UnloadingTutorial", GetObject());
    guide.Spotlight(At("InStock/Upgrade"));
    // Waits for the second place: a count of 1 is ignored, and 2 moves on if step 5 is current.
    // Purchases made after that step fail the IsAt test and change nothing.
    DataManager::Instance().conveyorInStock.Subscribe(showing, [this, &guide](int places) {
        if (places <= 1 || !TutorialManager::Instance().IsAt(6, 5))
            return;
        // The guide blocks for one second before step 5 is completed; reaching step 6 then puts
        // the spotlight on the close button.
        guide.Block();
        Timer::After(showing, 1, [] { TutorialManager::Instance().Complete(6, 5); });
    });
    TutorialManager::Instance().OnReach(showing, 6, 6, [this, &guide] { guide.Spotlight(At("Title/CloseBtn")); });
}

void UnloadingPanel::UpdateStatus()
{
    // All figures come from the managers and the player's data, so this can be called at any time
    // to bring the panel up to date.
    const DataManager& player = DataManager::Instance();
    const VanManager& fleet = VanManager::Instance();
    const ConveyorManager& conveyor = ConveyorManager::Instance();
    SetText("Efficiency/Value", PerMinuteText(fleet.GetEfficiencyPerMinute()));
    SetText("VanCount/Value", std::to_string(fleet.GetCount()));

    const int prestige = player.userData->prestige_index;
    const int places = conveyor.GetInStockCount();
    const int limit = ConfigManager::GetConveyorInStockLimitBy(prestige);
    ShowBadge(At("InStock"), fmt::format("{}/{}", places, limit));
    // Two cases close the offer: the places have reached the limit for this prestige, as in 4/4,
    // or the prestige is below the one that the next place asks for.
    ShowOffer(At("InStock"), conveyor.GetUpgradeInStockPrice(),
              places >= limit || prestige < conveyor.GetUpgradeInStockSceneLimit());

    const int cargoLevel = player.vanCargoLevel.Get();
    ShowBadge(At("Cargo"), LevelText(cargoLevel));
    SetText("Cargo/Desc", Localization::Format("ui_upgrade_van_desc", BigString::ToString(fleet.GetCargo())));
    // The question is put for the level after the current one: at level 9 it asks about 10. The
    // Count row below does the same.
    ShowOffer(At("Cargo"), fleet.GetUpgradeCargoPrice(), ConfigManager::GetVanCargoLevelIsMax(cargoLevel + 1));

    const int countLevel = player.vanCountLevel.Get();
    ShowBadge(At("Count"), LevelText(countLevel));
    ShowOffer(At("Count"), fleet.GetUpgradeCountPrice(), ConfigManager::GetVanCountLevelIsMax(countLevel + 1));
}

void UnloadingPanel::OnUpgradeInStock()
{
    ConveyorManager::Instance().UpgradeInStock();
    UpdateStatus();
}

void UnloadingPanel::OnUpgradeCargoFun()
{
    VanManager::Instance().UpgradeCargoLevel();
    UpdateStatus();
}

void UnloadingPanel::OnUpgradeCountFun()
{
    VanManager::Instance().UpgradeCountLevel();
    UpdateStatus();
}

void UnloadingPanel::OnClosing()
{
    // Ends the focus that Init began. Both calls run on every closing, whether or not the tutorial
    // is under way.
    MapView::Get().CancelFocusMapItem();
    TutorialManager::Instance().Complete(6, 6);
}

} // namespace qb
