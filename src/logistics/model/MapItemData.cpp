/*
 * Fills a map item from its row of the map data, announces changes of its status, and picks the
 * prefab of its view.
 */
#include "logistics/model/MapItemData.h"

#include "core/config/ConfigManager.h"
#include "core/config/ProgressConfigs.h"
#include "core/data/SceneManager.h"
#include "economy/PrestigeManager.h"

namespace qb {

void MapItemData::InitData(const ItemData& data)
{
    itemData = data;
    itemConfig = ConfigManager::GetItemConfig(data.id);
    // Set directly and not by UpdateStatus, so no event is raised here.
    itemStatus = ItemStatus::None;
}

void MapItemData::UpdateStatus(ItemStatus status)
{
    itemStatus = status;
    InvokeEvent(ItemEvent::UpdateStatus);
}

std::string MapItemData::GetAssetPath() const
{
    // Other items use the fixed prefab of their config row; this one's follows the current centre
    // and its prestige row.
    if (itemConfig.name != "PresortingMachine")
        return itemConfig.prefab;
    return "Quellbrook" + SceneManager::Instance().resourceId + "/Prefabs/Presort/" +
           PrestigeManager::Instance().CurrentPrestigeConfig().presort_machine;
}

} // namespace qb
