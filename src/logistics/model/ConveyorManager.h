#pragma once

#include "core/config/TransportConfigs.h"
#include "engine/core/Global.h"
#include "engine/reactive/Event.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace qb {

class FleetVan;

// The conveyor between the unloading places and the lines. It drains the parked vans and splits their cargo into one
// share for each line, which waits here until the presorting machine takes it away as a parcel. It also sells the
// three things that make it faster: unloading places (the in-stock), outlets (the out-stock) and its own level.
class ConveyorManager : public Singleton<ConveyorManager> {
public:
    // At each load. The events keep their subscribers.
    void InitData();
    void UpdateData(float deltaTime);

    // For the van fleet.
    void StartUnloading(FleetVan& van);
    void StopUnloading(FleetVan& van);

    // For the presorting machine.

    // Whether a van unloads at this place, from 1.
    bool IsPlaceOccupied(int place) const
    {
        return std::ranges::find(unloadingStockStatus, place) != unloadingStockStatus.end();
    }
    // The lines that the machine serves in turn.
    const std::vector<int>& GetPackageGen() const { return conveyorOutConfig.package_gen; }
    // Takes the cargo of one parcel: none while less than 1 waits, half while vans outnumber outlets, else all.
    float GetCountByGenType(int genId);
    // The art of a line's parcels; the box is drawn by chance.
    int GetPackageIdByGenId(int genId) const;
    int GetBoxId(int genId) const;
    // The boxes that GetBoxId draws from, first and last.
    std::pair<int, int> BoxIds(int genId) const;

    // The line's share of all cargo.
    float GetPercentByGenType(int genId) const;
    void UpdateGenPercent();

    // Rates, with the speed-up included.

    void UpdateAdSpeed(bool speedUp);
    bool IsSpeedUp() const { return isSpeedUp; }
    float SpeedUpPix() const;
    // Cargo taken from one van in a second, and in a minute.
    float UnloadingSpeed() const { return conveyorConfig.count / 60 * SpeedUpPix(); }
    float GetConveyorCount() const { return conveyorConfig.count * SpeedUpPix(); }
    // Cargo a minute that reaches the lines when vans come as fast as the places take them.
    double GetEfficiency() const;
    // The part of the cargo that goes to lines that the presorting machine serves.
    double ServedShare() const;
    // Cargo a minute that reaches one line's pile: its part of what the vans unload, where an outlet serves it.
    double ArrivingPerMinute(int line) const;
    float GetAniSpeed() const { return conveyorConfig.ani_speed * SpeedUpPix(); }

    // Purchases. One that fails tells the player why. The scene limits, each the prestige index that the next step
    // needs, are for the panels to enforce. At the maximum, a price or scene limit is the largest of its type.

    int GetInStockCount() const;
    double GetUpgradeInStockPrice() const;
    int GetUpgradeInStockSceneLimit() const;
    void UpgradeInStock();

    int GetOutStockCount() const;
    int GetHistoryMaxOutStockCount() const;
    double GetUpgradeOutStockPrice() const;
    int GetUpgradeOutStockSceneLimit() const;
    // The conveyor level that the next outlet needs; 0 at the maximum.
    int GetUpgradeOutStockLevelLimit() const;
    // How many outlets a prestige index allows.
    int GetSceneOutStockLimit(int prestige) const;
    void UpgradeOutStock();

    double GetUpgradeLevelPrice() const { return conveyorConfig.cost; }
    void UpgradeConveyorLevel();

    // After every purchase, and when the tutorial changes the machine's pace.
    Event<> machineEvent;
    Event<bool> AdSpeedUpEvent;
    Event<> resetTimeEvent;

private:
    std::optional<std::pair<int, int>> BoxRange(int genId) const;
    friend Singleton;
    ConveyorManager() = default;

    ConveyorInConfig NextPlace() const;
    ConveyorOutConfig NextOutlet() const;
    void AnnouncePurchase();

    ConveyorConfig conveyorConfig;
    ConveyorOutConfig conveyorOutConfig;
    // By line id less one: its share, and the cargo that waits for it. Every line that this centre has had since the
    // load has both; flat, since each unloading van adds to every line on every frame.
    std::vector<float> genPercent;
    std::vector<float> countCache;
    const float* ShareOf(int genId) const;
    std::vector<Ref<FleetVan>> unloadingVan;
    // The unloading places in use, each once; a list, so that a van that comes to unload costs no trip to the heap.
    std::vector<int> unloadingStockStatus;
    bool isSpeedUp = false;
};

} // namespace qb
