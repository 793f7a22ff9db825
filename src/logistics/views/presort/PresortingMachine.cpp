#include "logistics/views/presort/PresortingMachine.h"

#include "core/config/ConfigManager.h"
#include "core/data/DataManager.h"
#include "core/ports/Panels.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ObjectPool.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/MapManager.h"
#include "logistics/scene/FocusPlane.h"
#include "logistics/scene/Map.h"
#include "logistics/views/PackageArt.h"
#include "logistics/views/UVAnimation.h"
#include "logistics/views/presort/PresortPackage.h"

namespace qb {
namespace {

// Fills the given list, so that its room is reused from package to package.
void WayToLine(int lane, int genId, std::vector<PresortPath>& way)
{
    way.clear();
    for (const std::string& name :
         {"InPath" + std::to_string(lane), std::string("Turn"), "OutPath" + std::to_string(genId)}) {
        const std::vector<PresortPath>& points = ConfigManager::GetPresortPathList(name);
        way.insert(way.end(), points.begin(), points.end());
    }
}

void ShowDecoration(Ref<GameObject>& decoration, GameObject& place, std::string_view name, bool show)
{
    if (!decoration)
        if (const Prefab prefab = MapManager::GetDisplayItem(name))
            decoration = Instantiate(prefab, &place);
    if (decoration)
        decoration->SetActive(show);
}

} // namespace

void PresortingMachine::InitView()
{
    ResetTime();
    const auto& level = DataManager::Instance().conveyorLevel;
    level.Subscribe(*this, [this] { UpdateStatus(); });
    level.OnChange(*this, [this] { OnUpgrade(); });

    ConveyorManager& conveyor = ConveyorManager::Instance();
    conveyor.machineEvent.Subscribe(*this, [this] { UpdateStatus(); });
    conveyor.resetTimeEvent.Subscribe(*this, [this] { ResetTime(); });
    conveyor.AdSpeedUpEvent.Subscribe(*this, [this](bool open) { AdSpeedUp(open); });
    // A speed-up that outlasts a restart is back before the scene is.
    if (conveyor.IsSpeedUp())
        AdSpeedUp(true);
    initialized = true;
    ObserveMapDisplay();
}

void PresortingMachine::MouseUp()
{
    Panels::Open(PanelType::ConveyorPanel);
}

void PresortingMachine::SetFocus()
{
    focusPlane->Show();
}

void PresortingMachine::UnFocus()
{
    focusPlane->Hide();
}

void PresortingMachine::UpdateStatus()
{
    const ConveyorManager& conveyor = ConveyorManager::Instance();
    // The tutorial's first parcels hurry, so that nobody waits for them.
    constexpr float tutorialSpeed = 3;
    const TutorialManager& tutorial = TutorialManager::Instance();
    SetSpeed(tutorial.IsActive && tutorial.step.Get() == 3 ? tutorialSpeed : conveyor.GetAniSpeed());
    inStockCount = conveyor.GetInStockCount();
    outStockCount = conveyor.GetOutStockCount();
    packageGen = conveyor.GetPackageGen();
    if (packageAcc >= packageGen.size())
        packageAcc = 0;
    ReservePackages();
    if (const Ref<Map> map = Map::Instance())
        map->UpdateConveyorGate(inStockCount, initialized);
    ShowBelts();
}

void PresortingMachine::ShowBelts()
{
    for (int lane = 0; lane < floorPlan::dockCount; ++lane) {
        InBelts[lane]->SetActive(lane < inStockCount);
        InBeltMasks[lane]->SetActive(lane >= inStockCount);
    }
    // Of each row's belts, only the longest that is bought shows.
    const int bought = std::min(outStockCount, static_cast<int>(OutBelts.size()));
    for (int outlet = 0; outlet < std::ssize(OutBelts); ++outlet)
        OutBelts[outlet]->SetActive(outlet < bought && outlet + floorPlan::rowCount >= bought);
    for (int row = 0; row < floorPlan::rowCount; ++row)
        CrossGate[row]->SetActive(row >= outStockCount);
}

void PresortingMachine::SetSpeed(float speed)
{
    // Each lane keeps its fraction of the interval. A belt that stands has no interval; it keeps its timers for when it
    // moves again.
    if (speed > 0 && boxSpeed > 0)
        for (float& timer : timeAccList)
            timer /= speed / boxSpeed;
    boxSpeed = speed;
    for (const Ref<PresortPackage>& package : PresortPackageList)
        package->SetSpeed(speed);
    MainUVAni->uvOffsetSpeed = {mainBeltScroll * speed, 0};
    for (const Ref<UVAnimation>& belt : OutUVAni)
        belt->uvOffsetSpeed = {outBeltScroll * speed, 0};
}

void PresortingMachine::AdSpeedUp(bool open)
{
    if (open)
        SpeedUpParticles->Play();
    else
        SpeedUpParticles->Stop();
    UpdateStatus();
}

// The tutorial relies on this to set a parcel off in step with its camera.
void PresortingMachine::ResetTime()
{
    for (int lane = 0; lane < floorPlan::dockCount; ++lane)
        timeAccList[lane] = timeDelay[lane] / boxSpeed;
}

void PresortingMachine::OnUpgrade()
{
    for (const Ref<Animator>& animator : UpgradeAnimators)
        animator->Play("fx_transspeed");
    for (const Ref<ParticleSystem>& particles : UpgradeParticles)
        particles->Play();
}

void PresortingMachine::PlayGearArm()
{
    GearArmAnimator->Play("gearArm");
}

void PresortingMachine::Update()
{
    const float interval = boxDuration / boxSpeed;
    for (int lane = 1; lane <= floorPlan::dockCount; ++lane) {
        float& timer = timeAccList[lane - 1];
        timer += Time::Delta();
        if (timer < interval)
            continue;
        timer = std::fmod(timer, interval);
        if (lane <= inStockCount && ConveyorManager::Instance().IsPlaceOccupied(lane))
            ServeNextLine(lane);
    }
}

void PresortingMachine::ServeNextLine(int lane)
{
    if (packageGen.empty())
        return;
    const int genId = packageGen[packageAcc];
    packageAcc = (packageAcc + 1) % packageGen.size();
    PlayPresortPackage(lane, genId);
}

void PresortingMachine::PlayPresortPackage(int lane, int genId)
{
    // The way comes first: if there is none, the cargo stays where it is.
    WayToLine(lane, genId, way);
    ConveyorManager& conveyor = ConveyorManager::Instance();
    const float cargo = conveyor.GetCountByGenType(genId);
    if (cargo <= 0)
        return;
    PresortPackage& package = GetPackage();
    package.InitPath(way);
    package.SetSpeed(boxSpeed);
    package.SetData(conveyor.GetBoxId(genId), genId, cargo);
    PresortPackageList.emplace_back(package);
    package.StartMove();
}

PresortPackage& PresortingMachine::GetPackage()
{
    if (!PresortPackageCacheList.empty()) {
        PresortPackage& idle = *PresortPackageCacheList.front();
        PresortPackageCacheList.erase(PresortPackageCacheList.begin());
        idle.GetObject().SetActive(true);
        return idle;
    }
    // One that has never run is as good as new: it starts when it is first shown, as a new one would.
    if (!unusedPackages.empty()) {
        PresortPackage& unused = *unusedPackages.back();
        unusedPackages.pop_back();
        unused.GetObject().SetActive(true);
        return unused;
    }
    return MakePackage();
}

PresortPackage& PresortingMachine::MakePackage()
{
    auto& made = Instantiate(Prefab::Load(PresortPackage::templatePath), &*PackagesContent).Get<PresortPackage>();
    made.nextTargetEvent.Subscribe(*this, [this](Ref<PresortPackage> arrived) { RemovePackage(arrived); });
    made.MakeRoom(mostPoints);
    ++packagesMade;
    if (!firstMade)
        firstMade = made;
    return made;
}

PresortPackage& PresortingMachine::MakeUnused()
{
    PresortPackage& made = MakePackage();
    made.ClearAni();
    return made;
}

void PresortingMachine::ReservePackages()
{
    // A belt that stands sets nothing off, and its trips never end.
    if (packageGen.empty() || !(boxSpeed > 0))
        return;
    if (!firstMade)
        unusedPackages.emplace_back(MakeUnused());
    // All come from one template, and go as fast.
    const PresortPackage& sample = *firstMade;
    const int most = FiredWithin(LongestTrip(sample, std::nullopt));
    for (const auto* packages : {&PresortPackageList, &PresortPackageCacheList, &unusedPackages})
        for (const Ref<PresortPackage>& package : *packages)
            package->MakeRoom(mostPoints);
    for (auto* packages : {&PresortPackageList, &PresortPackageCacheList, &unusedPackages})
        packages->reserve(most);
    while (packagesMade < most)
        unusedPackages.emplace_back(MakeUnused());
    // The lanes take the lines in turn, so of the packages set off while one is on its way, a line has at most its
    // share of every round begun.
    const int rounds = static_cast<int>(packageGen.size());
    for (int genId : packageGen) {
        const int turns = static_cast<int>(std::ranges::count(packageGen, genId));
        const int carried = (FiredWithin(LongestTrip(sample, genId)) + rounds - 1) / rounds * turns;
        auto claim = std::ranges::find(artClaims, genId, &ArtClaim::line);
        if (claim == artClaims.end())
            claim = artClaims.insert(artClaims.end(), {genId, 0});
        if (carried <= claim->packages)
            continue;
        for (const Prefab& art : EveryPackageArt(genId, PackageArtOn::Belt))
            ObjectPool::Reserve(art, carried - claim->packages);
        claim->packages = carried;
    }
}

float PresortingMachine::LongestTrip(const PresortPackage& sample, std::optional<int> line)
{
    float longest = 0;
    for (int lane = 1; lane <= floorPlan::dockCount; ++lane) {
        for (int genId : packageGen) {
            if (line && genId != *line)
                continue;
            WayToLine(lane, genId, way);
            longest = std::max(longest, sample.LongestTrip(way, boxSpeed));
            mostPoints = std::max(mostPoints, way.size());
        }
    }
    return longest;
}

int PresortingMachine::FiredWithin(float seconds) const
{
    // A lane fires at most once a frame, and never sooner than a frame short of its interval after the last time.
    const float interval = std::max(boxDuration / boxSpeed - Time::Delta(), Time::Delta());
    return floorPlan::dockCount * (static_cast<int>(seconds / interval) + 1);
}

void PresortingMachine::RemovePackage(Ref<PresortPackage> package)
{
    TutorialManager::Instance().Complete(4, 1);
    if (Generator* line = GeneratorManager::Instance().GetGenerator(package->genType))
        line->AddToBeSortedCount(package->packageCount);
    std::erase(PresortPackageList, package);
    PresortPackageCacheList.push_back(package);
    package->ClearAni();
}

void PresortingMachine::ObserveMapDisplay()
{
    auto& displays = MapManager::Instance().DisplayInfos;
    for (const auto& [name, needFocus] : displays.Entries())
        OnMapDisplay(name, true);
    displays.added.Subscribe(*this, [this](const std::string& name, bool) { OnMapDisplay(name, true); });
    displays.removed.Subscribe(*this, [this](const std::string& name) { OnMapDisplay(name, false); });
}

void PresortingMachine::OnMapDisplay(std::string_view name, bool show)
{
    if (name == MapManager::Display_Smart)
        ShowDecoration(robotObj, *robotPlace, name, show);
    else if (name == MapManager::Display_Smart_Blue)
        ShowDecoration(robotBlueObj, *robotBluePlace, name, show);
}

} // namespace qb
