#pragma once

#include "engine/core/Math.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace qb {

struct VanPoint;

enum class VanState { Idle, Driving, WaitUnloading, Unloading, UnloadOver };
// The four legs of a delivery, in their order.
enum class VanPath { Entrance, UnloadingArea, ExitUnloadingArea, Exit };

// The bar over a van that is unloading, as the fleet and the van know it.
class UnloadingBar : public Component {
public:
    // Shows it empty.
    virtual void ShowProgress() = 0;
    virtual void UpdateProgress(float value) = 0;
    virtual void Destory() = 0;
};

// A delivery van as the rules know it. The fleet hands it one waypoint at a time and the conveyor drains its cargo;
// how it gets there and what it looks like is up to the view, Van. Hold one as a Ref: it goes with its scene.
class FleetVan : public Component {
public:
    // Shows it standing at the point.
    virtual void Init(const VanPoint& point) = 0;
    virtual void InitPostion(Vec3 position) = 0;
    // The point belongs to the waypoint tables, which last as long as the process.
    virtual void SetTarget(const VanPoint& point) = 0;
    virtual void PlayAni(std::string_view clip) = 0;
    // Fills `leftCargo`. The van closes its doors by itself once that is used up.
    virtual void StartUnloading() = 0;
    virtual void ShowDouble(float factor) = 0;
    virtual void PlayUpgradeEffect() = 0;
    // Hides it until the next Init.
    virtual void Clear() = 0;

    void SetState(VanState next) { state = next; }
    void SetPath(VanPath next)
    {
        path = next;
        pathIndex = 0;
    }
    void SetCargo(float next) { cargo = next; }

    VanState state = VanState::Idle;
    VanPath path = VanPath::Entrance;
    int pathIndex = 0;
    // Lower numbers have the right of way.
    int createIndex = 0;
    // Its unloading place, from 1.
    int unloadingStockIndex = 0;

    float cargo = 0;
    // What an offer multiplies this delivery by.
    float Profit = 1;
    float leftCargo = 0;

    // Game times of its delivery, by which the fleet measures what it brings; below 0 while not known.
    double setOffTime = -1; // it came onto the road at the entrance
    double gateTime = -1; // it reached the end of the entrance
    double placeTime = -1; // it claimed its place
    double waitedSeconds = 0; // at the gate, for a place
    double unloadSeconds = 0; // the unloading itself, as its cargo and the conveyor's speed make it

    Ref<UnloadingBar> progressBar;
    // Raised when it has reached its target, or is ready to leave its place.
    Event<> nextTargetEvent;
};

} // namespace qb
