/*
 * Tells from the player's purchase counts which event packages are bought, and gathers their
 * decorations.
 */
#include "economy/events/EventPackages.h"

#include "core/data/DataManager.h"
#include "logistics/model/MapManager.h"

namespace qb {

bool EventPackageData::IsBuy() const
{
    return DataManager::Instance().GetPackageBuyNum(shopPackageConfig.id) > 0;
}

std::vector<std::string> EventPackageData::GetDisplayNames() const
{
    return MapManager::DisplayNamesOf(shopPackageConfig.displayValue);
}

std::vector<std::string> EventPackageInfo::GetDisplayNames() const
{
    std::vector<std::string> names;
    // Names keep the order of the packages, and one that two bought packages share is listed
    // twice.
    for (const EventPackageData& package : packageDatas)
        if (package.IsBuy())
            std::ranges::move(package.GetDisplayNames(), std::back_inserter(names));
    return names;
}

} // namespace qb
