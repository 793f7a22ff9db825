#pragma once

#include "core/config/MapConfigs.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Event.h"
#include "logistics/model/MapSpace.h"

namespace qb {

class GameObject;

enum class ItemStatus { None, Building, BuildComplete, Waiting, Production, Ready };
enum class ItemEvent { UpdateStatus, Plant, Harvest, Upgrade, Build, BuildComplete, MilestoneComplete };

// A span of a crop's levels with its effect. No crop has one yet.
struct CropMilestone {
    int fromLevel = 0;
    int toLevel = 0;
    int effect = 0;
};

// One fixed item on the map: where it stands, what kind it is, and the events that its view listens to. It is made anew
// for each scene, and shared with that view.

class MapItemData {
public:
    virtual ~MapItemData() = default;

    // Throws std::out_of_range when the item table lacks the id.
    virtual void InitData(const ItemData& data);
    // Hooks for kinds of item that do something by themselves.
    virtual void Active() {}
    virtual void UpdateData(TimeSpan) {}

    void UpdateStatus(ItemStatus status);
    void InvokeEvent(ItemEvent event) const { itemEvent.Raise(event); }

    // The template of its view.
    std::string GetAssetPath() const;
    Cell GetGridPos() const { return {itemData.grid_x, itemData.grid_y}; }
    CellRect GetCellRect() const { return {itemData.grid_x, itemData.grid_y, itemConfig.cell_x, itemConfig.cell_y}; }

    ItemData itemData;
    ItemConfig itemConfig;
    CropMilestone cropMilestoneUpgrade;
    Event<ItemEvent> itemEvent;
    ItemStatus itemStatus = ItemStatus::None;
    Ref<GameObject> view;
};

} // namespace qb
