#pragma once

#include "core/config/MapConfigs.h"

#include <map>
#include <string_view>
#include <vector>

namespace qb {

using VanPoints = std::vector<VanPoint>;
// Paths by unloading place, or by the number of the exit.
using VanPathSet = std::map<int, VanPoints>;

// All the paths of one centre. A van drives the entrance, the way into its place and out of it, and an exit.
struct VanRoutes {
    // The first three places leave by exit 1, the others by exit 2.
    const VanPoints& ExitOf(int place) const { return pathExit.at(place <= 3 ? 1 : 2); }

    const VanPoints& pathEntry;
    const VanPathSet& pathInUnloading;
    const VanPathSet& pathOutUnloading;
    const VanPathSet& pathExit;
};

// The waypoint tables: the routes of the nine centres, and the one set that the event scenes share. They are built
// once and never change. The roads of each scene are drawn from them.
//
// `index` is the prestige index and `eventId` the scene's resource infix, which decides if it is "/Event1" or
// "/Event2". A centre that does not exist throws std::out_of_range.
class VanConfigManager {
public:
    static constexpr int centreCount = 9;

    static VanRoutes GetRoutes(int index, std::string_view eventId = {});

    static const VanPoints& GetEntryList(int index, std::string_view eventId);
    static const VanPathSet& GetInUnloadingList(int index, std::string_view eventId);
    static const VanPathSet& GetOutUnloadingList(int index, std::string_view eventId);
    static const VanPathSet& GetPathExitList(int index, std::string_view eventId);
};

} // namespace qb
