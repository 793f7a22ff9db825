#include "logistics/model/VanTimes.h"

#include "engine/core/Time.h"
#include "logistics/model/VanGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace qb {
namespace {

// As a van drives: units a second before a waypoint's factor, the degrees of a turn that make it as fast as on a
// straight, and how it slows down before a stop and creeps off in reverse.
constexpr float vanSpeed = 10;
constexpr float turnSpeedBase = 57;
constexpr float crawl = 0.1f;
constexpr float fadeOutDis = 2;
constexpr float fadeOutPerFrame = 0.05f;
constexpr float fadeInDis = 1;
constexpr float fadeInPerFrame = 0.02f;
// A van that cannot reach its point in this long is stuck, and the leg counts as this long.
constexpr int mostFrames = 60 * Time::framesPerSecond;

int FramesOf(float seconds)
{
    return static_cast<int>(std::lround(seconds * Time::framesPerSecond));
}

bool IsStop(const VanPoint& point)
{
    return point.aniName == "forwardstop" || point.aniName == "backstop";
}

// One point, counted from the frame in which the van first moves towards it to the first frame in which it may move
// towards the next.
int DriveTo(Vec3& position, float& heading, const VanPoint& point)
{
    const bool stops = IsStop(point);
    const int clipFrames = FramesOf(vanClips::stopSeconds);
    int frames = point.aniName == "start" ? FramesOf(vanClips::startSeconds) : 0;
    float fadeOut = 1;
    float fadeIn = point.aniName == "backrun" ? crawl : 1;
    const Vec3 from = position;
    const VanTurn turn = point.isTurn ? VanTurn(from, heading, point) : VanTurn();
    int clipStart = -1;
    for (int moved = 0; moved < mostFrames; ++moved, ++frames) {
        if (point.isTurn) {
            const float step = Time::Delta() * vanSpeed * (turnSpeedBase / turn.turnDis) * point.speed;
            const bool falls = point.action == VanAction::Left || point.action == VanAction::BackRight;
            heading = falls ? std::max(heading - step, point.angle) : std::min(heading + step, point.angle);
            position = turn.PositionAt(heading);
            if (heading != point.angle)
                continue;
        } else {
            if (stops && distance(position, point.position) <= fadeOutDis) {
                fadeOut = std::max(fadeOut - fadeOutPerFrame, crawl);
                if (clipStart < 0)
                    clipStart = frames;
            } else if (distance(position, from) <= fadeInDis) {
                fadeIn = std::min(fadeIn + fadeInPerFrame, 1.f);
            }
            heading = point.angle;
            position = MoveTowards(position, point.position, Time::Delta() * vanSpeed * point.speed * fadeOut * fadeIn);
            if (position != point.position)
                continue;
        }
        if (!stops)
            return frames + 1;
        // The stop's clip lets it go on; one that ended before the van stood still plays again.
        if (clipStart < 0 || clipStart + clipFrames <= frames)
            clipStart = frames;
        return clipStart + clipFrames;
    }
    position = point.position;
    heading = point.angle;
    return mostFrames;
}

// A van in the reckoning, and where its delivery stands.
struct Delivery {
    // A van that is queued stands behind the one that waits at the end of the entrance.
    enum class Leg { Entrance, Queued, MovingUp, Waiting, AtPlace, Exit } leg = Leg::Entrance;
    long long until = 0; // the frame that ends its leg
    int place = 0;
};

} // namespace

int DriveFrames(Vec3& position, float& heading, std::span<const VanPoint> points)
{
    int frames = 0;
    for (const VanPoint& point : points)
        frames += DriveTo(position, heading, point);
    return frames;
}

VanLegs::VanLegs(const VanRoutes& routes)
{
    const VanPoints& road = routes.pathEntry;
    Vec3 gate = road.front().position;
    float gateHeading = road.front().angle;
    entrance = DriveFrames(gate, gateHeading, std::span(road).subspan(1));
    moveUp = FramesOf((floorPlan::vanLength / 2 + vanQueueDistance) / (vanSpeed * road.back().speed));
    for (int place = 1; place <= floorPlan::dockCount; ++place) {
        Vec3 position = gate;
        float heading = gateHeading;
        wayIn[place] = DriveFrames(position, heading, routes.pathInUnloading.at(place));
        wayOut[place] =
            FramesOf(vanClips::closeDoorSeconds) + DriveFrames(position, heading, routes.pathOutUnloading.at(place));
        exit[place] = DriveFrames(position, heading, routes.ExitOf(place));
    }
}

// The yard's frames, from one thing that happens to the next: the arrival timer, which a van that leaves makes due
// at once, and the ends of the vans' legs.
double FleetPace::DeliveriesPerSecond(const VanLegs& legs) const
{
    if (vans <= 0)
        return 0;
    constexpr int frameMilliseconds = 17; // a frame's time as the arrival timer counts it
    constexpr long long settle = 20LL * 60 * Time::framesPerSecond;
    constexpr long long span = 120LL * 60 * Time::framesPerSecond;
    const int owned = std::clamp(places, 0, floorPlan::dockCount);
    const int interval = std::max(intervalMilliseconds, 0);
    constexpr long long never = std::numeric_limits<long long>::max();

    std::vector<Delivery> road;
    std::array<bool, floorPlan::dockCount + 1> claimed{};
    long long frame = 0;
    long long timer = interval;
    // Deliveries' worth of cargo unloaded within the span: the part of each unloading that falls in it, so that
    // unloadings that outlast the span still count for what they unload.
    double delivered = 0;
    // The first frame in which the next van can stand at the end of the entrance.
    long long gateClear = 0;
    const auto firstOn = [&](Delivery::Leg leg) {
        return std::ranges::find_if(road, [leg](const Delivery& other) { return other.leg == leg; });
    };
    const auto atPlace = [&](Delivery& van, int place) {
        van.leg = Delivery::Leg::AtPlace;
        van.place = place;
        const int way = owned > 0 ? place : 1;
        const long long start = frame + legs.wayIn[way];
        const long long end = start + unloadFrames;
        if (unloadFrames <= 0) {
            delivered += start >= settle && start < settle + span ? 1 : 0;
        } else if (const long long inSpan = std::min(end, settle + span) - std::max(start, settle); inSpan > 0) {
            delivered += static_cast<double>(inSpan) / unloadFrames;
        }
        van.until = end + legs.wayOut[way];
    };
    const auto choosePlace = [&](Delivery& van) {
        for (int place = owned > 0 ? 1 : 0; place <= owned; ++place) {
            if (place == 0 || !std::exchange(claimed[place], true)) {
                atPlace(van, place);
                // The van behind drives up to where this one stood.
                gateClear = frame + legs.moveUp;
                if (const auto next = firstOn(Delivery::Leg::Queued); next != road.end()) {
                    next->leg = Delivery::Leg::MovingUp;
                    next->until = gateClear;
                }
                return;
            }
        }
        van.leg = Delivery::Leg::Waiting;
        van.until = never;
    };
    const auto reachGate = [&](Delivery& van) {
        const auto ahead = [&](Delivery::Leg leg) { return firstOn(leg) != road.end(); };
        if (ahead(Delivery::Leg::Waiting) || ahead(Delivery::Leg::Queued) || ahead(Delivery::Leg::MovingUp)) {
            van.leg = Delivery::Leg::Queued;
            van.until = never;
        } else if (frame < gateClear) {
            van.until = gateClear;
        } else {
            choosePlace(van);
        }
    };

    while (frame < settle + span) {
        // The timer runs first in a frame; the vans' legs end during it.
        if (timer + frameMilliseconds >= interval) {
            timer = timer + frameMilliseconds - interval;
            if (std::ssize(road) < vans)
                road.push_back({.until = frame + legs.entrance});
        } else {
            timer += frameMilliseconds;
        }
        for (std::size_t index = 0; index < road.size(); ++index) {
            Delivery& van = road[index];
            if (van.until != frame)
                continue;
            switch (van.leg) {
            case Delivery::Leg::Entrance:
                reachGate(van);
                break;
            case Delivery::Leg::MovingUp:
                choosePlace(van);
                break;
            case Delivery::Leg::AtPlace: {
                const int way = owned > 0 ? van.place : 1;
                if (owned > 0)
                    claimed[van.place] = false;
                van.leg = Delivery::Leg::Exit;
                van.until = frame + legs.exit[way];
                // The van that waits takes a place at once.
                if (const auto waiting = firstOn(Delivery::Leg::Waiting); waiting != road.end())
                    choosePlace(*waiting);
                break;
            }
            case Delivery::Leg::Exit:
                van.leg = Delivery::Leg::Entrance;
                van.until = -1;
                timer = interval;
                break;
            case Delivery::Leg::Queued:
            case Delivery::Leg::Waiting:
                break;
            }
        }
        std::erase_if(road, [](const Delivery& van) { return van.until < 0; });
        // Straight on to the next frame in which anything happens.
        const long long fires = frame + std::max(1LL, (interval - timer + frameMilliseconds - 1) / frameMilliseconds);
        long long next = fires;
        for (const Delivery& van : road)
            next = std::min(next, std::max(van.until, frame + 1));
        timer += (next - frame - 1) * frameMilliseconds;
        frame = next;
    }
    return delivered / (static_cast<double>(span) / Time::framesPerSecond);
}

} // namespace qb
