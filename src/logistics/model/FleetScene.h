#pragma once

#include "logistics/model/FleetVan.h"

namespace qb {

enum class YardDoor { Left, Right, Back };

// What the fleet needs of the scene in which it drives. The map hands itself to VanManager::Initialize.
class FleetScene {
public:
    // A new object from the scene's van template, under the map's content.
    virtual FleetVan& CreateVan() = 0;
    // Also called for a door that is already so, or that this scene lacks.
    virtual void SetDoor(YardDoor door, bool open) = 0;
    // Pops a bar up over a van that stands at this point.
    virtual UnloadingBar& CreateProgress(Vec3 position) = 0;

protected:
    ~FleetScene() = default;
};

} // namespace qb
