#pragma once

#include "logistics/views/paths/ActionBot.h"
#include "logistics/views/paths/PathFollower.h"
#include "logistics/views/paths/WaitForAction.h"

namespace qb {

// The air hub's freight tug, which is only there to be looked at. Once in each interval it pulls its empty dollies to
// the end of the route's first section, waits there for its load, and takes that to the end of the route.
class AirPlanCargo : public ActionBot {
public:
    struct ActionStart : ActionBase {};
    struct ActionMove : ActionBase {
        ActionMove(float endDistance, bool appendLength) : endDistance(endDistance), appendLength(appendLength) {}
        float endDistance;
        bool appendLength;
    };
    struct ActionLoad : ActionBase {
        explicit ActionLoad(float time) : time(time) {}
        float time;
    };

    void OnCreate() override;
    void OnStart() override;

    // The sections of the route; the children of each are its markers.
    std::vector<Ref<GameObject>> pathes;
    Ref<PathFollower> follower;
    // Its children trail the vehicle: the first by `headLength`, and each next one by `packageLength` more.
    Ref<GameObject> hand;
    // Shown once they are loaded.
    std::vector<Ref<GameObject>> packages;
    float packageLength = 2;
    float headLength = 3;
    float interval = 60;

private:
    static Path GetPathFromPoints(const GameObject& section) { return Path::FromMarkers(section); }

    Routine DoAction(ActionBase& action) override;
    Routine StartRun();
    Routine Move(float endDistance);
    Routine Load(float seconds);
    void Reset();
    void ShowPackages(bool shown);

    WaitForAction waitAction;
    // How far the last move runs on past the route's end, so that the first dolly gets there too.
    float length = 0;
    Path path;
    // Where on the route the vehicle stopped last.
    float distance = 0;
};

} // namespace qb
