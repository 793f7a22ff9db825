/*
 * Fills and runs the list of sorting lines for sale. UpdateStatus gives each line a state and
 * draws it through the row that RowOf finds or makes. A tap on a row's button goes to
 * BuildingPanelItem::OnUpgrade, whose event leads to OnUnlockGen, which redraws the list. While
 * the tutorial guides to the second line, an arrow marks that row's button and a tap on the
 * overlay does not close the panel. What was built here is kept in lastBuildGen and decides what
 * follows when the panel closes.
 */
#include "panels/upgrades/BuildingPanel.h"

#include "core/config/ConfigManager.h"
#include "core/data/SceneManager.h"
#include "core/foundation/GameTime.h"
#include "core/ports/MapView.h"
#include "core/ports/Panels.h"
#include "economy/PrestigeManager.h"
#include "economy/coffee/CoffeeMachineManager.h"
#include "economy/store/ShopPackageManager.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/ScrollView.h"
#include "logistics/model/GeneratorManager.h"
#include "panels/tutorial/PanelGuide.h"
#include "panels/upgrades/RatingPrompt.h"
#include "panels/upgrades/UpgradeRows.h"
#include "services/RatingManager.h"
#include "ui/controls/BuyButton.h"
#include "ui/popup/PopupManager.h"

namespace qb {
namespace {

using enum BuildingPanelItem::ItemState;

// Asked afresh at each use, because the guiding can end while the panel is open.
bool IsGuidingToLine()
{
    return TutorialManager::Instance().IsGuiding(TutorialManager::SecondLine);
}

} // namespace

// Sets everything that depends on the state, so a row can go from any state to any other.
// NeedPrestige and Waiting share the locked look and differ in the text of the tip alone.
void BuildingPanelItem::SetData(int id, ItemState state)
{
    generator = id;
    const GameObject& row = GetObject();
    const PackageConfig package = ConfigManager::GetPackageConfig(id);
    const bool isLocked = state == NeedPrestige || state == Waiting;
    row.Get<Image>().color = state == Unlocking ? kit::PaleOf(kit::Tone::Gold) : kit::palette::white;
    row.Get<Image>("Icon").SetSprite(LineIconPath(id));
    row.Get<Image>("Icon").color = Color::White().WithAlpha(isLocked ? 0.4f : 1);
    row.Get<Text>("Level/Text").SetText(LineNumberText(id));
    row.Get<Text>("Title").SetText(Generator::GetName(id));
    row.Get<Text>("Desc").SetText(isLocked ? Localization::Get("ui_bild_machine_unlock")
                                           : Generator::GetDescription(id));
    row.Get<Text>("Tip/NeedPrestigeText")
        .SetText(Localization::Format("ui_bild_machine_need_prestige", PrestigeManager::Instance().Index.Get(),
                                      package.sorting_maching_unlock_limit));
    // Set in every state, though the button shows only while the line is for sale.
    row.Get<BuyButton>("Build").SetPrice(package.sorting_machine_price);

    row.At("CompleteIcon").SetActive(state == Unlocked);
    row.At("Build").SetActive(state == Unlocking);
    row.At("LockIcon").SetActive(isLocked);
    row.At("Tip").SetActive(isLocked);
    row.At("Tip/TipText").SetActive(state == Waiting);
    row.At("Tip/NeedPrestigeText").SetActive(state == NeedPrestige);
}

// Unlock can leave the line unbuilt, so the outcome is read from Unlocked, and a failed attempt
// raises no event.
void BuildingPanelItem::OnUpgrade()
{
    Generator& line = *GeneratorManager::Instance().GetGenerator(generator);
    line.Unlock();
    if (line.Unlocked.Get())
        UpdateEvent.Raise(*this);
}

void BuildingPanel::Init()
{
    // Taken before anything can be built here, as ShowRatingPanel compares it with the figure at
    // the end.
    originHistoryMaxGen = GeneratorManager::Instance().GetHistoryMaxGeneratorId();
    ItemList.clear();
    UpdateStatus();
    if (IsGuidingToLine() && !ArrowHand) {
        PanelGuide& guide = PanelGuide::Create("BuildingTutorial", GetObject());
        // UpdateStatus has to come first. RowOf adds one row a call, so with an empty list
        // RowOf(2) would make a single row and then throw at index 1.
        guide.PointAt(RowOf(2).GetObject().At("Build"));
        ArrowHand = guide.GetObject();
    }
}

void BuildingPanel::InitShow()
{
    if (IsGuidingToLine())
        Panels::Open(PanelType::TutorialPanel);
    ScrollToNewest();
}

// A list that fits its view has a range of 0 and stays where it is.
void BuildingPanel::ScrollToNewest() const
{
    const auto& list = Get<ScrollView>("List");
    if (list.Range() > 0)
        PushTweener(tween::AnchorPosY(list.content, list.Range(), 0.5f, Ease::OutBack));
}

void BuildingPanel::UpdateStatus()
{
    const int prestige = PrestigeManager::Instance().Index.Get();
    bool isOneForSale = false;
    // One id past the last line is tried as well: if it has a package config but no generator, it
    // is shown as NeedPrestige.
    for (int id = 1; id <= GeneratorManager::TotalGeneratorCount() + 1; ++id) {
        const Generator* line = GeneratorManager::Instance().GetGenerator(id);
        if (!line && !ConfigManager::HasPackageConfig(id))
            return;
        if (line && line->Unlocked.Get())
            RowOf(id).SetData(id, Unlocked);
        else if (!line || ConfigManager::GetPackageConfig(id).sorting_maching_unlock_limit > prestige)
            return RowOf(id).SetData(id, NeedPrestige);
        else if (std::exchange(isOneForSale, true))
            return RowOf(id).SetData(id, Waiting);
        else
            RowOf(id).SetData(id, Unlocking);
    }
}

// Ids must be asked for in rising order from 1, since a new row is added at the end and id 1 sits
// at index 0. A row that exists is reused, so its handlers are attached once.
BuildingPanelItem& BuildingPanel::RowOf(int id)
{
    if (id > std::ssize(ItemList)) {
        GameObject& row = AddRow("List/ListContent", Prefab::Load("Quellbrook/Prefabs/UI/BuildingItem").Build());
        row.name = fmt::format("Line{}", id);
        auto& item = row.Get<BuildingPanelItem>();
        OnClick(row.At("Build"), [this, &item] {
            // Stored before the purchase, because OnUnlockGen reads it when OnUpgrade raises the
            // event.
            isGuidedBuild = IsGuidingToLine();
            item.OnUpgrade();
        });
        item.UpdateEvent.Subscribe(*this, [this](BuildingPanelItem& built) { OnUnlockGen(built); });
        ItemList.emplace_back(item);
    }
    return *ItemList.at(static_cast<std::size_t>(id - 1));
}

void BuildingPanel::OnUnlockGen(BuildingPanelItem& row)
{
    const int id = row.generator;
    lastBuildGen = id;
    if (isGuidedBuild)
        TutorialManager::Instance().EndOptional2();
    if (ArrowHand)
        ArrowHand->Destroy();
    // Comes before the hop and the scroll, since it may add a row and so lengthen the list.
    UpdateStatus();
    Hop(RowOf(id).GetObject().At("Icon"), 1.6f);
    ScrollToNewest();
}

void BuildingPanel::OnOverlayClick()
{
    if (!IsGuidingToLine())
        ClosePanel();
}

void BuildingPanel::OnClosing()
{
    if (lastBuildGen == 0)
        return;
    // Tied to the PopupManager and not to this panel, which is on its way out when the second has
    // passed.
    GameTime::Scheduler().Schedule(*PopupManager::Instance(), TimeSpan::FromSeconds(1), [] {
        ShopPackageManager::Instance().TryShowPackageByType(ShopPackageManager::afterBuilding);
    });
}

void BuildingPanel::OnDestroyPanel()
{
    if (lastBuildGen != 0)
        MapView::Get().MoveToMapItem(fmt::format("Generator{}", lastBuildGen));
    ShowRatingPanel();
    CoffeeMachineManager::Instance().CheckUnlock(true);
}

void BuildingPanel::ShowRatingPanel() const
{
    const bool isDue = RatingManager::Instance().Active();
    Log::Info("#### RatingManager ShowRatingPanel Active: {}", isDue);
    if (isDue && !SceneManager::Instance().IsEventScene() &&
        originHistoryMaxGen < GeneratorManager::Instance().GetHistoryMaxGeneratorId())
        StartRatingPrompt();
}

} // namespace qb
