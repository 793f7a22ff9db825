#pragma once

#include "core/config/MapConfigs.h"
#include "engine/scene/Prefab.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/scene/MapItemView.h"

#include <array>
#include <optional>

namespace qb {

class Animator;
class FocusPlane;
class ParticleSystem;
class PresortPackage;
class UVAnimation;

// The machine between the docks and the lines. Each in-lane fires at a fixed interval, and while a van unloads there
// it sends the cargo that the conveyor holds for the next line in turn down the belts as one parcel. The machine also
// shows which lanes and outlets have been bought, and opens the conveyor's panel when it is tapped.
class PresortingMachine : public MapItemView {
public:
    template <class T>
    using PerLane = std::array<T, floorPlan::dockCount>;

    // The periods of its pattern by which a belt scrolls in a second, at speed factor 1.
    static constexpr float mainBeltScroll = 1;
    static constexpr float outBeltScroll = -1.11f;

    void InitView() override;
    void MouseUp() override;
    void SetFocus() override;
    void UnFocus() override;
    void Update() override;

    // Sends what waits for the line, if anything does, from a lane from 1.
    void PlayPresortPackage(int lane, int genId);
    // The factor, above 0, for lanes, parcels and belts alike.
    void SetSpeed(float speed);
    void PlayGearArm();

    const std::vector<Ref<PresortPackage>>& PackagesOnTheirWay() const { return PresortPackageList; }

    // Set by the template.
    float boxDuration = 3.226f; // seconds between two firings of a lane, at speed factor 1
    PerLane<float> timeDelay{0, -0.559f, 0.559f, 0, -0.559f, 0.559f}; // the head start of each lane's timer
    Ref<GameObject> PackagesContent; // the paths are in its space
    Ref<UVAnimation> MainUVAni;
    std::vector<Ref<UVAnimation>> OutUVAni;
    Ref<Animator> GearArmAnimator;
    PerLane<Ref<GameObject>> InBelts;
    PerLane<Ref<GameObject>> InBeltMasks;
    // By line. Each reaches from the turntable to its line, with the spurs of the lines before it in the row.
    std::vector<Ref<GameObject>> OutBelts;
    std::array<Ref<GameObject>, floorPlan::rowCount> CrossGate;
    std::vector<Ref<ParticleSystem>> UpgradeParticles;
    std::vector<Ref<Animator>> UpgradeAnimators;
    Ref<ParticleSystem> SpeedUpParticles;
    Ref<FocusPlane> focusPlane;
    // Where the two decorations stand.
    Ref<GameObject> robotPlace;
    Ref<GameObject> robotBluePlace;

private:
    void UpdateStatus();
    void ShowBelts();
    void AdSpeedUp(bool open);
    void ResetTime();
    void OnUpgrade();
    void ServeNextLine(int lane);
    PresortPackage& GetPackage();
    PresortPackage& MakePackage();
    // Made hidden, before it is needed.
    PresortPackage& MakeUnused();
    // Makes, before they are needed, as many packages as can be on their way at once, and their art.
    void ReservePackages();
    // Of a trip from any lane, to the line or to any; it leaves the longest way's size in mostPoints.
    float LongestTrip(const PresortPackage& sample, std::optional<int> line);
    // How many packages the lanes can set off at most while so many seconds pass.
    int FiredWithin(float seconds) const;
    void RemovePackage(Ref<PresortPackage> package);
    void ObserveMapDisplay();
    void OnMapDisplay(std::string_view name, bool show);

    std::vector<Ref<PresortPackage>> PresortPackageList;
    std::vector<Ref<PresortPackage>> PresortPackageCacheList;
    std::vector<Ref<PresortPackage>> unusedPackages; // made beforehand, never yet sent
    std::vector<PresortPath> way; // room for the next package's way, kept between packages
    int packagesMade = 0;
    Ref<PresortPackage> firstMade;
    std::size_t mostPoints = 0; // in a way
    // For how many packages at once each line's parcels have been claimed from the pool.
    struct ArtClaim {
        int line;
        int packages;
    };
    std::vector<ArtClaim> artClaims;
    int inStockCount = 1;
    int outStockCount = 1;
    float boxSpeed = 1;
    // The lines that are served in turn, and the place among them of the next.
    std::vector<int> packageGen;
    std::size_t packageAcc = 0;
    PerLane<float> timeAccList{};
    bool initialized = false;
    Ref<GameObject> robotObj;
    Ref<GameObject> robotBlueObj;
};

} // namespace qb
