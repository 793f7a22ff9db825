#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Global.h"
#include "engine/reactive/Reactive.h"
#include "logistics/model/FleetScene.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/model/MapSpace.h"
#include "logistics/model/VanConfigManager.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace qb {

// The fleet of delivery vans. It decides when one arrives, where it parks and when it leaves, hands parked vans to the
// conveyor, sells the two van upgrades, and works out how much cargo the fleet brings. Vans that have left are hidden
// and used again. Nothing on the road is saved: each load begins with one van at the first place.
class VanManager : public Singleton<VanManager> {
public:
    // At each load of the record.
    void InitData();
    // When the map starts. The scene serves until `owner` ends, and no van arrives without one.
    void Initialize(const Scope& owner, FleetScene& scene);
    void UpdateData(float deltaTime);

    // Those on the road, oldest first.
    const std::vector<Ref<FleetVan>>& Vans() const { return vans; }
    // After a place has been bought.
    void SetUnloadingStockCount(int places);
    // The middle of the block of cells that a van would cover there.
    static Vec3 cellToPostion(const MapSpace& mapSpace, Cell cell);

    // Upgrades. One that cannot be bought shows a toast.

    int GetCount() const;
    float GetCargo() const;
    double GetUpgradeCargoPrice() const;
    double GetUpgradeCountPrice() const;
    void UpgradeCargoLevel();
    // A van carries what its level gives; nothing adds to it.
    void SetExtraCargo() {}
    void UpgradeCountLevel();

    // The offer that multiplies the cargo of the next few vans.

    void SetAdDouble(int vanCount, float factor);
    // A van has unloaded such a cargo.
    void DoubleOver() { --doubleCount; }
    int AdDoubleNums() const { return adDoubleNums; }
    float AdDoubleBuffProfit() const { return adDoubleBuffProfit; }
    int DoubleCount() const { return doubleCount; }

    // Rates. The first place and its exit stand for all, and times are in seconds.

    // An estimate on which the game is balanced: it measures each point from the first, not from the one before.
    static float GetPathTime(std::span<const VanPoint> points);
    float GetTotalPathTime() const;
    float GetUnloadingPathTime() const;
    // To unload one van at the conveyor's present speed, and in whole seconds by its count a minute.
    float GetUnloandingTime() const;
    int GetUnloadingTime() const;
    // Vans a second that the fleet can bring, and that the places can take, by the estimates on which offline
    // earnings and rewards are balanced.
    double GetVanFlux() const;
    double GetUnloadingStockFlux() const;
    // The same by the times that the last vans took, which the statistics show; the estimates until a van has come
    // round.
    double GetMeasuredVanFlux() const;
    double GetMeasuredStockFlux() const;
    // Cargo a second, limited by either.
    double GetRealFlux() const;
    // Cargo that the fleet brings in a second as measured, and in a minute with the offer's factor.
    double GetEfficiency() const;
    double GetEfficiencyPerMinute() const;
    void UpdateReportStatus();
    // The seconds to the next arrival, in two digits.
    std::string GetLeftTimeStr() const;

    // The tutorial's hooks.

    void StartTutorial();
    void StartTutorialToUnloading() { CheckWaitUnloading(); }
    // Lets the van that is held at its place unload.
    void CheckTutorialUnloading();
    void CheckTutorialUnloading2() { CheckWaitUnloading(); }
    // Calls a waiting van to each free place.
    void WakeWaitingVans();
    // These set the yard up for a resumed tutorial: one van unloading and one at the gate, or two unloading.
    void InitTutorialStep6();
    void InitTutorialStep7();

    // While it is set no van arrives.
    bool isLock = false;
    // 1, 2 or 3 as the fleet brings less than the lines can pack, about as much, or more.
    Reactive<int> ReportStatus;

private:
    friend Singleton;
    VanManager() = default;

    void LoadCountLevel();
    void MakeArrivalDue();
    bool Pay(double price, bool isMaxLevel);
    void GiveAdDouble(FleetVan& van);

    void CheckAddVan();
    FleetVan& CreateVan();
    FleetVan& AddVan(const VanPoint& at, VanPath path, std::size_t pathIndex);
    FleetVan& AddParkedVan(int place);
    void KeepDistance(FleetVan& van, const FleetVan& previous) const;
    void RemoveVan(FleetVan& van);
    FleetVan* FirstVan(VanState state) const;

    void VanNextTargetEvent(FleetVan& van);
    const VanPoints& PointsOf(const FleetVan& van) const;
    void DriveOn(FleetVan& van);
    void StartPath(FleetVan& van, VanPath path);
    void ChoosePlace(FleetVan& van);
    void StartUnloading(FleetVan& van);
    void CheckWaitUnloading();
    void Wake(FleetVan* van);
    void AddCargoTimes();
    void SetDoorEvent(YardDoor door, bool open);
    void SetBackDoorEvent(bool left, bool open);

    std::optional<VanRoutes> routes;
    std::vector<Ref<FleetVan>> vans;
    std::vector<Ref<FleetVan>> vansCache;
    int lastCreateIndexAcc = 0;

    // By place from 1: claimed, from when a van chooses it until that van has driven clear.
    std::array<bool, floorPlan::dockCount + 1> UnloadingAreaState{};
    int unloadingStockCount = 1;
    // By door: the vans that are passing it.
    int openDoorLeftCount = 0;
    int openDoorRightCount = 0;
    int openDoorLeftBackCount = 0;

    // The time since the last arrival, the time between two, and the most vans on the road.
    TimeSpan ts;
    TimeSpan interval;
    int count = 0;

    // Seconds that a delivery spends on the road and at its place, and that it holds a place, leaving out the
    // unloading itself and any wait for a place: measured over the last vans, and 0 until one has come round.
    double measuredTrip = 0;
    double measuredHold = 0;
    // Vans that are still to be given the factor, and deliveries with it that are still to be unloaded.
    int adDoubleNums = 0;
    int doubleCount = 0;
    float adDoubleBuffProfit = 1;
};

} // namespace qb
