#pragma once

#include "engine/scene/Component.h"
#include "logistics/art/scenes/Setting.h"

namespace qb::art::scenery {

// The hall and the land around it. Nothing in the game depends on them, so they are built for the first frame that is
// drawn and moved only for frames that are: a game without a screen pays nothing for them.
// Lays out the hall and the land of a setting around the vans' roads.
Site Dress(const Setting& setting, const VanRoutes& routes);

class Surroundings : public Component {
public:
    Surroundings(Setting setting, const VanRoutes& routes) : setting(setting), routes(routes) {}

    void OnCreate() override;

private:
    struct MovingPart {
        Ref<GameObject> object;
        Motion motion;
    };

    void Build();
    void Pose();

    Setting setting;
    VanRoutes routes;
    bool built = false;
    std::vector<MovingPart> movingParts;
};

} // namespace qb::art::scenery
