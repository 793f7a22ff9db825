#include "logistics/model/VanConfigManager.h"

#include "logistics/model/FloorPlan.h"

#include <algorithm>

namespace qb {
namespace {

// Headings. They are not wrapped, so a van that has turned left twice from the east faces -180, not 180.
constexpr float east = 0; // +x
constexpr float north = -90; // +z
constexpr float south = 90;

constexpr float exitSpeed = 1.5f;
// Where the street passes the yard, and where vans wait on it for a place.
constexpr float streetX = -3;
constexpr float queueHeadZ = 43;
// The lanes through the two doors on that street, and through the one door of the centres without it.
constexpr float leftDoorZ = 63.6f;
constexpr float rightDoorZ = 50.6f;
constexpr float middleDoorZ = 54.5f;
// From here on a van may turn towards its dock.
constexpr float insideDoorsX = 6.17f;
constexpr float leavingLaneX = 16.7f;

// Writes a path down point by point, keeping track of the heading. A turn is always a quarter circle that begins where
// the van stands and ends on the line through its point, which fixes nothing else.
class Path {
public:
    explicit Path(float heading, float speed = 1) : heading(heading), speed(speed) {}

    Path& Forward(float x, float z, const char* cue = "none") { return Add(VanAction::Forward, 0, x, z, cue); }
    Path& Back(float x, float z, const char* cue) { return Add(VanAction::Back, 0, x, z, cue); }
    Path& Left(float x, float z, const char* cue = "none") { return Add(VanAction::Left, -90, x, z, cue); }
    Path& Right(float x, float z, const char* cue = "none") { return Add(VanAction::Right, 90, x, z, cue); }
    Path& BackLeft(float x, float z) { return Add(VanAction::BackLeft, 90, x, z, "none"); }
    Path& BackRight(float x, float z) { return Add(VanAction::BackRight, -90, x, z, "none"); }

    operator VanPoints() const { return points; }

private:
    Path& Add(VanAction action, float turn, float x, float z, const char* cue)
    {
        heading += turn;
        points.push_back({{x, 0, z}, heading, action, speed, turn != 0, cue});
        return *this;
    }

    float heading;
    float speed;
    VanPoints points;
};

// The first three places are reached and left northwards, and the others southwards, as in a mirror.
struct Place {
    explicit Place(int number) : number(number), isLeft(number <= 3), dock(floorPlan::Dock(number)) {}

    // The z that lies so far beyond the dock, as its vans drive.
    float Past(float distance) const { return isLeft ? dock.z + distance : dock.z - distance; }
    // Each place of a side has its own lane, so that vans that arrive together do not reverse into one another.
    float DockLaneX() const { return 21 - 4 * static_cast<float>((number - 1) % 3); }

    int number;
    bool isLeft;
    Vec3 dock;
};

// Drives east along `laneZ`, turns into the dock lane, pulls past the dock and reverses into it.
Path& Park(Path& path, const Place& place, float laneZ, const char* straightCue, const char* turnCue,
           const char* reverseCue)
{
    constexpr float reversingRadius = 8;
    constexpr float tightestRadius = 6;
    constexpr float straightening = 3;
    constexpr float pullPast = reversingRadius + 2;

    const float x = place.DockLaneX();
    const float lanePast = place.isLeft ? laneZ - place.dock.z : place.dock.z - laneZ;
    const float radius = std::clamp(pullPast - straightening - lanePast, tightestRadius, x - insideDoorsX);
    const float stop = std::max(pullPast, lanePast + radius + straightening);
    const float turnZ = place.Past(std::max(-1.f, lanePast));

    path.Forward(x - radius, laneZ, straightCue);
    place.isLeft ? path.Left(x, turnZ, turnCue) : path.Right(x, turnZ, turnCue);
    path.Forward(x, place.Past(stop), "forwardstop").Back(x, place.Past(reversingRadius), reverseCue);
    place.isLeft ? path.BackRight(x + 4, place.dock.z) : path.BackLeft(x + 4, place.dock.z);
    return path.Back(place.dock.x, place.dock.z, "backstop");
}

VanPoints InFromStreet(const Place& place, const char* reverseCue)
{
    Path path(north);
    if (place.isLeft) {
        path.Forward(streetX, 55.2f, "openleftdoor").Right(6, leftDoorZ, "idle");
        return Park(path, place, leftDoorZ, "none", "closeleftdoor", reverseCue);
    }
    path.Forward(streetX, 43.6f, "openrightdoor").Right(4, rightDoorZ, "idle");
    return Park(path, place, rightDoorZ, "none", "closerightdoor", reverseCue);
}

VanPoints InFromDrive(const Place& place)
{
    Path path(east);
    return Park(path, place, middleDoorZ, "openrightdoor", "closerightdoor", "backrun");
}

VanPoints Out(const Place& place, float laneX, float clearZ)
{
    Path path(place.isLeft ? -180 : 180);
    path.Forward(25, place.Past(0.2f), "start");
    place.isLeft ? path.Right(laneX, place.Past(6.9f)) : path.Left(laneX, place.Past(6.9f));
    return path.Forward(laneX, clearZ);
}

template <class Make>
VanPathSet ForEachPlace(Make make)
{
    VanPathSet set;
    for (int number = 1; number <= floorPlan::dockCount; ++number)
        set[number] = make(Place(number));
    return set;
}

Path NorthExit()
{
    return Path(north, exitSpeed);
}

Path SouthExit()
{
    return Path(south, exitSpeed);
}

// Round the corner of the hall and through the back door, then along `z` to `farX`.
VanPoints ByBackDoor(float z, float farX)
{
    Path path = NorthExit();
    path.Forward(leavingLaneX, 94.4f).Right(22.9f, 100).Forward(26.4f, 100).Left(31.81f, 106);
    path.Forward(31.81f, 115.37f, "openbackdoor");
    farX < 0 ? path.Left(20.86f, z) : path.Right(42.76f, z);
    return path.Forward(farX, z, "closebackdoor");
}

// South, east along `z`, and south again along `x`.
VanPoints ByDogleg(float z, float x, float radius)
{
    constexpr float farZ = -170;
    return SouthExit()
        .Forward(leavingLaneX, z + radius)
        .Left(leavingLaneX + radius, z)
        .Forward(x - radius, z)
        .Right(x, z - radius)
        .Forward(x, farZ);
}

VanPathSet Exits(VanPoints first, VanPoints second)
{
    return {{1, std::move(first)}, {2, std::move(second)}};
}

struct Tables {
    static constexpr float wideLaneX = 15.5f;

    VanPoints pathEntry1 =
        Path(east).Forward(-70, -17).Forward(-13, -17, "running").Left(streetX, -7).Forward(streetX, queueHeadZ);
    VanPoints pathEntry2 = Path(north).Forward(streetX, -85).Forward(streetX, queueHeadZ, "running");
    VanPoints pathEntry3 =
        Path(east).Forward(-95, 6).Forward(-17, 6, "running").Left(streetX, 20).Forward(streetX, queueHeadZ);
    VanPoints pathEntry4 = Path(east).Forward(-125, middleDoorZ).Forward(-6, middleDoorZ, "running");
    VanPoints event1Entry = Path(north)
                                .Forward(-33, -80)
                                .Forward(-33, -4, "running")
                                .Right(-21, 8)
                                .Forward(-15, 8)
                                .Left(streetX, 20)
                                .Forward(streetX, queueHeadZ);

    VanPathSet pathInUnloading1 = ForEachPlace([](Place place) { return InFromStreet(place, "backrun"); });
    VanPathSet pathInUnloading2 = ForEachPlace(InFromDrive);
    VanPathSet event1InUnloading = ForEachPlace([](Place place) { return InFromStreet(place, "none"); });

    VanPathSet pathOutUnloading1 = ForEachPlace([](Place place) { return Out(place, leavingLaneX, place.Past(9.3f)); });
    // Its exits begin at the ends of the yard.
    VanPathSet pathOutUnloading2 =
        ForEachPlace([](Place place) { return Out(place, wideLaneX, place.isLeft ? 94 : 20); });
    VanPathSet event1OutUnloading = pathOutUnloading1;

    VanPathSet pathExit1 = Exits(ByBackDoor(128.2f, -170.96f), ByDogleg(-12, 62, 10));
    VanPathSet pathExit2 = Exits(ByBackDoor(128.2f, 260), ByDogleg(0, 40, 9));
    VanPathSet pathExit3 = Exits(ByBackDoor(124, -170), ByDogleg(-2, 80, 12));
    VanPathSet pathExit4 = Exits(ByBackDoor(132, 260), ByDogleg(-24, 48, 12));
    VanPathSet pathExit5 = Exits(ByBackDoor(126, -170), ByDogleg(-6, 74, 14));
    VanPathSet pathExit6 = Exits(NorthExit().Left(1.5f, 108).Forward(-170, 108), SouthExit().Forward(wideLaneX, -170));
    VanPathSet pathExit7 =
        Exits(NorthExit().Forward(leavingLaneX, 94.4f).Forward(leavingLaneX, 270), ByDogleg(-30, 44, 12));
    VanPathSet event1Exit = Exits(NorthExit().Forward(leavingLaneX, 94.4f).Left(4.7f, 106.4f).Forward(-170, 106.4f),
                                  SouthExit().Forward(leavingLaneX, 4).Left(28.7f, -8).Forward(260, -8));

    // By prestige index.
    template <class Path>
    using ByCentre = std::map<int, std::reference_wrapper<const Path>>;
    ByCentre<VanPoints> EntryList{{1, pathEntry1}, {2, pathEntry1}, {3, pathEntry2}, {4, pathEntry3}, {5, pathEntry4},
                                  {6, pathEntry4}, {7, pathEntry4}, {8, pathEntry4}, {9, pathEntry4}};
    ByCentre<VanPathSet> InUnloadingList{{1, pathInUnloading1}, {2, pathInUnloading1}, {3, pathInUnloading1},
                                         {4, pathInUnloading1}, {5, pathInUnloading2}, {6, pathInUnloading2},
                                         {7, pathInUnloading2}, {8, pathInUnloading2}, {9, pathInUnloading2}};
    ByCentre<VanPathSet> OutUnloadingList{{1, pathOutUnloading1}, {2, pathOutUnloading1}, {3, pathOutUnloading1},
                                          {4, pathOutUnloading1}, {5, pathOutUnloading1}, {6, pathOutUnloading1},
                                          {7, pathOutUnloading2}, {8, pathOutUnloading2}, {9, pathOutUnloading1}};
    ByCentre<VanPathSet> PathExitList{{1, pathExit1}, {2, pathExit2}, {3, pathExit3}, {4, pathExit4}, {5, pathExit5},
                                      {6, pathExit5}, {7, pathExit6}, {8, pathExit6}, {9, pathExit7}};
    VanRoutes event{event1Entry, event1InUnloading, event1OutUnloading, event1Exit};
};

} // namespace

VanRoutes VanConfigManager::GetRoutes(int index, std::string_view eventId)
{
    static const Tables tables;
    if (eventId == "/Event1" || eventId == "/Event2")
        return tables.event;
    return {tables.EntryList.at(index), tables.InUnloadingList.at(index), tables.OutUnloadingList.at(index),
            tables.PathExitList.at(index)};
}

const VanPoints& VanConfigManager::GetEntryList(int index, std::string_view eventId)
{
    return GetRoutes(index, eventId).pathEntry;
}

const VanPathSet& VanConfigManager::GetInUnloadingList(int index, std::string_view eventId)
{
    return GetRoutes(index, eventId).pathInUnloading;
}

const VanPathSet& VanConfigManager::GetOutUnloadingList(int index, std::string_view eventId)
{
    return GetRoutes(index, eventId).pathOutUnloading;
}

const VanPathSet& VanConfigManager::GetPathExitList(int index, std::string_view eventId)
{
    return GetRoutes(index, eventId).pathExit;
}

} // namespace qb
