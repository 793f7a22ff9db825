#pragma once

#include "engine/reactive/Event.h"
#include "ui/popup/Panel.h"

namespace qb {

// One line in the BuildingPanel's list.
class BuildingPanelItem final : public Component {
public:
    // Built; for a larger centre; for sale; and behind the one that is for sale.
    enum class ItemState { Unlocked, NeedPrestige, Unlocking, Waiting };

    void SetData(int id, ItemState state);
    // Builds the row's line, and raises UpdateEvent once it stands.
    void OnUpgrade();

    Event<BuildingPanelItem&> UpdateEvent;
    // Of the last SetData.
    int generator = 0;
};

// Lists the lines that are built, the one that can be built next, and the one after it. When it has closed, the camera
// goes to the newest line, and the player may be asked for a rating.
class BuildingPanel final : public Panel {
public:
    void UpdateStatus();

private:
    void Init() override;
    void InitShow() override;
    void OnClosing() override;
    void OnDestroyPanel() override;
    void OnOverlayClick() override;

    BuildingPanelItem& RowOf(int id);
    void OnUnlockGen(BuildingPanelItem& row);
    void ScrollToNewest() const;
    void ShowRatingPanel() const;

    // From line 1 on.
    std::vector<Ref<BuildingPanelItem>> ItemList;
    Ref<GameObject> ArrowHand;
    // The last line that was built here, or 0.
    int lastBuildGen = 0;
    int originHistoryMaxGen = 0;
    // Whether the guide to the second line was on when the build began: paying may leave too little gold for the
    // guide, which then withdraws.
    bool isGuidedBuild = false;
};

} // namespace qb
