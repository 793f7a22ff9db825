/*
 * Turns the rows of the map data into items, and strings of resource ids into the decorations that
 * DisplayInfos holds by name. Rows and ids are each guarded by themselves, so a bad one does not
 * cost the others.
 */
#include "logistics/model/MapManager.h"

#include "core/config/ConfigManager.h"
#include "core/foundation/NumberText.h"
#include "core/foundation/StringUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "logistics/model/MapCommand.h"

namespace qb {
namespace {

constexpr std::string_view Display_Root = "Quellbrook/Art_models/Item/prefabs/{0}";

// The template's name by display name.
constexpr std::pair<std::string_view, std::string_view> DisplayPools[] = {
    {MapManager::Display_Robot, "Item_vipgoldrobot"},
    {MapManager::Display_Robot2, "Item_vipgoldrobot2"},
    {MapManager::Display_Drone, "rootdrone"},
    {MapManager::Display_Smart, "smart_robot"},
    {MapManager::Display_Smart_Blue, "smart_robot_blue"},
};

} // namespace

std::vector<std::shared_ptr<MapItemData>> MapManager::GetMapItemDataList() const
{
    std::vector<std::shared_ptr<MapItemData>> items;
    // The factory runs before emplace_back, so an id on which it throws leaves no empty entry
    // behind. Active is called once the item is in the list.
    for (const ItemData& row : ConfigManager::GetMapItems())
        Guard("map item", [&] { items.emplace_back(MapCommand::Instance().MapItemDataFactory(row))->Active(); });
    return items;
}

void MapManager::AddMapDisplayValue(std::string_view displayValue, bool isFocus)
{
    for (const std::string& name : DisplayNamesOf(displayValue))
        AddMapDisplayName(name, isFocus);
}

std::vector<std::string> MapManager::DisplayNamesOf(std::string_view displayValue)
{
    std::vector<std::string> names;
    if (displayValue.empty())
        return names;
    for (const std::string& id : StringUtils::StringSplit(displayValue, "|")) {
        Guard("display value", [&] {
            const ResourceConfig row = ConfigManager::GetResourceConfig(NumberText::ParseInteger<int>(id));
            // Ids of other resource types are passed over without a report, so a mixed list such
            // as "12|7" may yield one name or none.
            if (row.type == ResourceConfig::decorationType)
                names.push_back(row.path);
        });
    }
    return names;
}

Prefab MapManager::GetDisplayItem(std::string_view displayName)
{
    // The name must match exactly: "drone" loads the template "rootdrone" under Display_Root.
    for (const auto& [name, model] : DisplayPools)
        if (name == displayName)
            return Prefab::Load(fmt::format(Display_Root, model));
    return {};
}

} // namespace qb
