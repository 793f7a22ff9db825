#pragma once

#include "engine/core/Global.h"
#include "engine/reactive/ReactiveMap.h"
#include "logistics/model/MapItemData.h"

#include <memory>

namespace qb {

class Prefab;

// A decoration, and whether the camera should go and look when it appears.
struct MapDisplayInfo {
    std::string displayName;
    bool needFocus = false;
};

// Says what the map holds besides the lines: the fixed items of the map data, and the decorations that purchases, buffs
// and event packages switch on.
class MapManager : public Singleton<MapManager> {
public:
    static constexpr std::string_view Display_Robot = "robot";
    static constexpr std::string_view Display_Robot2 = "robot2";
    static constexpr std::string_view Display_Drone = "drone";
    static constexpr std::string_view Display_Smart = "smart_robot";
    static constexpr std::string_view Display_Smart_Blue = "smart_robot_blue";

    // At each load. The decorations go until their sources add them again, and their observers hear no more.
    void Initialize() { DisplayInfos.Reset(); }

    // New items, in the order of the map data. One of an unknown kind is reported and left out.
    std::vector<std::shared_ptr<MapItemData>> GetMapItemDataList() const;

    void AddMapDisplayName(std::string_view name, bool isFocus) { DisplayInfos.Set(std::string(name), isFocus); }
    // Adds the decorations among resource ids such as "12|7", with focus unless they are only shown again.
    void AddMapDisplayValue(std::string_view displayValue, bool isFocus = true);
    static std::vector<std::string> DisplayNamesOf(std::string_view displayValue);
    void RemoveMapDisplayName(std::string_view name) { DisplayInfos.Remove(std::string(name)); }
    // The template of a decoration; empty for an unknown name.
    static Prefab GetDisplayItem(std::string_view displayName);

    // `needFocus` by display name.
    ReactiveMap<std::string, bool> DisplayInfos;

private:
    friend Singleton;
    MapManager() = default;
};

} // namespace qb
