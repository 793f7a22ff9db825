/*
 * Each step of a van's delivery is driven by one event: VanNextTargetEvent moves the van's index
 * on, and either sends it to the next waypoint or, at the end of a path, picks what follows. The
 * paths run in a ring of entrance, way in, way out and exit, after which the van goes to the cache
 * for AddVan to reuse. Places are shared through UnloadingAreaState, and a van that finds none
 * free stays in WaitUnloading until CheckWaitUnloading wakes it. Timestamps taken along the way
 * feed two running means, which leave out waiting and unloading.
 */
#include "core/data/DataManager.h"
#include "economy/TaskManager.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/VanManager.h"

#include <algorithm>

// The part of the fleet that brings vans onto the road and leads them along it.
namespace qb {
namespace {

// Between the middles of two vans that arrive at nearly the same time.
constexpr float arrivalGap = 10;
// The weight of the newest delivery in a measured time.
constexpr double newestWeight = 0.25;

// The first sample is taken whole, as a mean of 0 stands for none yet. After that a mean of 40 and
// a new 60 give 40 + 0.25 * 20 = 45.
void Measure(double& mean, double seconds)
{
    mean = mean > 0 ? mean + newestWeight * (seconds - mean) : seconds;
}

struct DoorCue {
    std::string_view name;
    YardDoor door;
    bool opens;
};

// A waypoint's aniName has to equal one of these names exactly; DriveOn passes over any other
// without touching a door.
constexpr DoorCue doorCues[] = {
    {"openleftdoor", YardDoor::Left, true},   {"closeleftdoor", YardDoor::Left, false},
    {"openrightdoor", YardDoor::Right, true}, {"closerightdoor", YardDoor::Right, false},
    {"openbackdoor", YardDoor::Back, true},   {"closebackdoor", YardDoor::Back, false},
};

} // namespace

void VanManager::CheckAddVan()
{
    if (std::ssize(vans) >= count || isLock || !Port<FleetScene>::Find())
        return;
    // Fetched before AddVan, which appends the new van and would make it the last one itself.
    const Ref<FleetVan> previous = vans.empty() ? nullptr : vans.back();
    // The player need not wait for the first delivery after a load.
    const TutorialManager& tutorial = TutorialManager::Instance();
    // Read before AddVan raises the counter. The parked van stands on the last point of its way
    // in, so the event below starts its unloading at once.
    const bool warmStart = lastCreateIndexAcc == 0 && !tutorial.IsActive;
    // The tutorial's first van has the road to itself, or the next would take its place while the guide talks.
    isLock = tutorial.IsAt(2, 1);
    FleetVan& van = warmStart ? AddParkedVan(1) : AddVan(routes->pathEntry.front(), VanPath::Entrance, 0);
    // This comes before the event, since a parked van works out its unloading time from cargo and
    // Profit inside it.
    GiveAdDouble(van);
    VanNextTargetEvent(van);
    if (previous)
        KeepDistance(van, *previous);
}

FleetVan& VanManager::CreateVan()
{
    FleetVan& van = Port<FleetScene>::Get().CreateVan();
    // Subscribed at creation and not in AddVan: a reused van would otherwise handle each event
    // twice and skip waypoints.
    van.nextTargetEvent.Subscribe(van, [this, &van] { VanNextTargetEvent(van); });
    return van;
}

// Puts a loaded van on the road, standing at a point of a path.
FleetVan& VanManager::AddVan(const VanPoint& at, VanPath path, std::size_t pathIndex)
{
    const bool reused = !vansCache.empty();
    FleetVan& van = reused ? *vansCache.front() : CreateVan();
    if (reused)
        vansCache.erase(vansCache.begin());
    van.createIndex = lastCreateIndexAcc++;
    van.Init(at);
    van.SetCargo(GetCargo());
    van.state = VanState::Driving;
    van.path = path;
    van.pathIndex = static_cast<int>(pathIndex);
    // The tutorial holds vans where it needs them, so those are no measure.
    const bool timed = path == VanPath::Entrance && !TutorialManager::Instance().IsActive;
    // -1 marks a time that was not taken, and RemoveVan then measures no trip. A parked van has
    // not driven the entrance, so it counts as untimed too.
    van.setOffTime = timed ? Time::Now() : -1;
    van.gateTime = van.placeTime = -1;
    van.waitedSeconds = van.unloadSeconds = 0;
    // Appending keeps the oldest van first, on which FirstVan relies.
    vans.push_back(van);
    return van;
}

// The caller must raise VanNextTargetEvent afterwards to start the unloading. The claim is made
// here because ChoosePlace is bypassed, and placeTime stays at -1, so this stay is not measured.
FleetVan& VanManager::AddParkedVan(int place)
{
    const VanPoints& wayIn = routes->pathInUnloading.at(place);
    FleetVan& van = AddVan(wayIn.back(), VanPath::UnloadingArea, wayIn.size() - 1);
    van.PlayAni("opendoor");
    van.unloadingStockIndex = place;
    UnloadingAreaState.at(place) = true;
    return van;
}

// Entrances begin along +x or +z.
void VanManager::KeepDistance(FleetVan& van, const FleetVan& previous) const
{
    // Applies only while the previous van is still on the first straight, within the gap or behind
    // the start. With the start at x = 0 and that van at x = 4, the new one is put at x = -6.
    const VanPoint& start = routes->pathEntry.front();
    const Vec3 position = previous.GetObject().Position();
    const Vec3 ahead = position - start.position;
    if (start.angle == 0 && ahead.z == 0 && ahead.x <= arrivalGap)
        van.InitPostion(position - axis::right * arrivalGap);
    else if (start.angle == -90 && ahead.x == 0 && ahead.z <= arrivalGap)
        van.InitPostion(position - axis::forward * arrivalGap);
}

void VanManager::RemoveVan(FleetVan& van)
{
    if (van.setOffTime >= 0 && van.placeTime >= 0) {
        // A van that set off at 100 and leaves at 190, having waited 20 and unloaded for 30, gives
        // a trip of 40 seconds.
        Measure(measuredTrip, Time::Now() - van.setOffTime - van.waitedSeconds - van.unloadSeconds);
        DataManager::Instance().userData->van_trip_seconds = measuredTrip;
    }
    van.state = VanState::Idle;
    van.Clear();
    std::erase(vans, Ref<FleetVan>(van));
    vansCache.push_back(van);
    MakeArrivalDue();
}

FleetVan* VanManager::FirstVan(VanState state) const
{
    const auto found = std::ranges::find_if(vans, [&](const Ref<FleetVan>& van) { return van->state == state; });
    return found != vans.end() ? found->Get() : nullptr;
}

// For every path but the entrance, unloadingStockIndex must be set first; it is still needed on
// the exit, after the place has been freed.
const VanPoints& VanManager::PointsOf(const FleetVan& van) const
{
    switch (van.path) {
    case VanPath::UnloadingArea:
        return routes->pathInUnloading.at(van.unloadingStockIndex);
    case VanPath::ExitUnloadingArea:
        return routes->pathOutUnloading.at(van.unloadingStockIndex);
    case VanPath::Exit:
        return routes->ExitOf(van.unloadingStockIndex);
    case VanPath::Entrance:
        break;
    }
    return routes->pathEntry;
}

void VanManager::VanNextTargetEvent(FleetVan& van)
{
    if (++van.pathIndex < std::ssize(PointsOf(van))) {
        DriveOn(van);
        return;
    }
    switch (van.path) {
    case VanPath::Entrance:
        ChoosePlace(van);
        break;
    case VanPath::UnloadingArea:
        // Still Driving means that the van has just reached its place; otherwise its unloading is
        // over and it leaves.
        if (van.state == VanState::Driving) {
            StartUnloading(van);
        } else {
            AddCargoTimes();
            ConveyorManager::Instance().StopUnloading(van);
            StartPath(van, VanPath::ExitUnloadingArea);
        }
        break;
    case VanPath::ExitUnloadingArea:
        if (van.placeTime >= 0) {
            Measure(measuredHold, Time::Now() - van.placeTime - van.unloadSeconds);
            DataManager::Instance().userData->van_hold_seconds = measuredHold;
        }
        // The place is freed before the wake, because the woken van looks for one within that
        // call.
        UnloadingAreaState.at(van.unloadingStockIndex) = false;
        CheckWaitUnloading();
        StartPath(van, VanPath::Exit);
        break;
    case VanPath::Exit:
        RemoveVan(van);
        break;
    }
}

void VanManager::DriveOn(FleetVan& van)
{
    const VanPoint& point = PointsOf(van).at(van.pathIndex);
    van.SetTarget(point);
    van.state = VanState::Driving;
    // Cues act as the van sets off towards the point that names them, not when it gets there.
    for (const DoorCue& cue : doorCues) {
        if (cue.name != point.aniName)
            continue;
        if (cue.door == YardDoor::Back)
            SetBackDoorEvent(true, cue.opens);
        else
            SetDoorEvent(cue.door, cue.opens);
    }
}

void VanManager::StartPath(FleetVan& van, VanPath path)
{
    van.SetPath(path);
    // Called directly, because VanNextTargetEvent would first raise the index and step over a
    // point.
    DriveOn(van);
}

void VanManager::ChoosePlace(FleetVan& van)
{
    if (TutorialManager::Instance().Complete(2, 1)) {
        van.state = VanState::WaitUnloading;
        return;
    }
    // Set on the first request only, as a woken van comes through here again. One that first asks
    // at 50 and gets a place at 62 has waited 12 seconds.
    if (van.gateTime < 0)
        van.gateTime = Time::Now();
    for (int place = 1; place <= std::min(unloadingStockCount, floorPlan::dockCount); ++place) {
        // The exchange tests and claims in one go, so the lowest free place is taken; a place
        // already claimed just stays so.
        if (!std::exchange(UnloadingAreaState[place], true)) {
            van.placeTime = TutorialManager::Instance().IsActive ? -1 : Time::Now();
            van.waitedSeconds = Time::Now() - van.gateTime;
            van.unloadingStockIndex = place;
            StartPath(van, VanPath::UnloadingArea);
            return;
        }
    }
    van.state = VanState::WaitUnloading;
}

void VanManager::StartUnloading(FleetVan& van)
{
    TutorialManager& tutorial = TutorialManager::Instance();
    if (tutorial.Complete(2, 3)) {
        // Holds the van at its place, unclaimed by the conveyor, until CheckTutorialUnloading
        // wakes it.
        van.state = VanState::Idle;
        return;
    }
    tutorial.Complete(6, 8);
    van.state = VanState::Unloading;
    const float speed = ConveyorManager::Instance().UnloadingSpeed();
    // Cargo 200 with a Profit of 2 at speed 10 gives 40 seconds. A stopped conveyor gives 0
    // instead of a division by zero.
    van.unloadSeconds = speed > 0 ? van.cargo * van.Profit / speed : 0;
    van.progressBar = Port<FleetScene>::Get().CreateProgress(van.GetObject().Position());
    van.progressBar->ShowProgress();
    ConveyorManager::Instance().StartUnloading(van);
}

void VanManager::SetUnloadingStockCount(int places)
{
    // Stored before the wake, since ChoosePlace reads it to see how many places it may try.
    unloadingStockCount = places;
    CheckWaitUnloading();
}

void VanManager::CheckWaitUnloading()
{
    // While a panel hides the yard, the tutorial keeps the van for its camera to follow.
    const TutorialManager& tutorial = TutorialManager::Instance();
    if (tutorial.IsActive && (tutorial.IsAt(6, 6) || tutorial.subStep.Get() == 5))
        return;
    // Wakes one van at most, the oldest. If no place is free it falls back to WaitUnloading and
    // keeps its turn.
    Wake(FirstVan(VanState::WaitUnloading));
}

void VanManager::Wake(FleetVan* van)
{
    if (!van)
        return;
    // VanNextTargetEvent reads this state: a held van left Idle would be sent off without
    // unloading. The index is already past the path's end and only goes further, so the end of the
    // path is handled again.
    van->state = VanState::Driving;
    VanNextTargetEvent(*van);
}

void VanManager::AddCargoTimes()
{
    TaskManager::Instance().HandleTask("UnlodingCount", 1);
}

// A door stays open while any van is passing it.
void VanManager::SetDoorEvent(YardDoor door, bool open)
{
    int& passing = door == YardDoor::Left    ? openDoorLeftCount
                   : door == YardDoor::Right ? openDoorRightCount
                                             : openDoorLeftBackCount;
    // Two vans at one door count 1, 2, 1, 0, and it shuts only at 0. Each opening cue on a route
    // therefore needs its closing one.
    passing += open ? 1 : -1;
    Port<FleetScene>::Get().SetDoor(door, passing > 0);
}

// The back door has one side only; a call for the other is no cue of this yard.
void VanManager::SetBackDoorEvent(bool left, bool open)
{
    if (left)
        SetDoorEvent(YardDoor::Back, open);
}

void VanManager::StartTutorial()
{
    MakeArrivalDue();
    // Lifts the lock that CheckAddVan sets after the tutorial's first van.
    isLock = false;
}

void VanManager::CheckTutorialUnloading()
{
    // Vans that have left are Idle as well, but they are no longer in the list that FirstVan
    // searches.
    Wake(FirstVan(VanState::Idle));
}

void VanManager::WakeWaitingVans()
{
    // One wake serves one van, hence a pass for each place; passes without a waiting van or a free
    // place change nothing.
    for (int place = 0; place < unloadingStockCount; ++place)
        CheckWaitUnloading();
}

void VanManager::InitTutorialStep6()
{
    VanNextTargetEvent(AddParkedVan(1));
    // It asks for a place on its next frame.
    AddVan(routes->pathEntry.back(), VanPath::Entrance, routes->pathEntry.size() - 1).PlayAni("running");
}

void VanManager::InitTutorialStep7()
{
    VanNextTargetEvent(AddParkedVan(1));
    // Place 2 is claimed directly, whatever unloadingStockCount says.
    VanNextTargetEvent(AddParkedVan(2));
}

} // namespace qb
