#pragma once

#include "core/config/ShopConfigs.h"

namespace qb {

// One of the packages that an event's shop sells.
struct EventPackageData {
    bool IsBuy() const;
    // The decorations that it puts on the map.
    std::vector<std::string> GetDisplayNames() const;

    ShopPackageConfig shopPackageConfig;
};

// The three packages of one event theme: more income, the offline manager, and both together.
struct EventPackageInfo {
    // Whether the menu still advertises them.
    bool IsMainMenuShow() const { return !IsBuy(0) && !IsBuy(2); }
    bool IsBuyOffline() const { return IsBuy(1) || IsBuy(2); }
    // The decorations of those that are bought.
    std::vector<std::string> GetDisplayNames() const;

    std::vector<EventPackageData> packageDatas;

private:
    bool IsBuy(std::size_t place) const { return place < packageDatas.size() && packageDatas[place].IsBuy(); }
};

} // namespace qb
