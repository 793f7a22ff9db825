#pragma once

#include "core/config/MapConfigs.h"
#include "engine/reactive/Event.h"
#include "engine/scene/GameObject.h"

#include <span>

namespace qb {

enum class PackageAniState { Idle, Moveing, Arrived };

// One parcel on the presorter's belts. It faces its own +x and visits the points of its path in order: straight on
// while their yaw stays the same, in a curve where it changes, and with a turn on the spot where two points coincide.
class PresortPackage : public Component {
public:
    static constexpr std::string_view templatePath = "Quellbrook/Prefabs/Presort/PresortPackage";
    static constexpr float defaultSpeed = 1.86f;

    // The art of one of a line's parcels, from the object pool.
    static GameObject& CreatePackage(int genId, int boxId);

    // The longest that a trip along the points may take, in seconds at the speed factor. The package moves straight
    // at its speed, or along a curve no longer than its legs to the crossing of the headings, and loses at most a
    // frame at each point.
    float LongestTrip(std::span<const PresortPath> points, float factor) const;
    // Room for a way of so many points, for a curve and for the art, so that its trips need no more.
    void MakeRoom(std::size_t points);

    // Puts the parcel on the first point, of which there must be one.
    void InitPath(std::span<const PresortPath> points);
    void SetData(int boxId, int genId, float cargo);
    void SetSpeed(float factor) { speed = factor; }
    void SetState(PackageAniState newState) { state = newState; }
    void StartMove();
    // Hides it and gives its art back, ready for another trip.
    void ClearAni();

    void Update() override;

    Ref<GameObject> content; // holds the art
    float baseSpeed = defaultSpeed; // units a second at speed factor 1
    // Raised on arrival.
    Event<Ref<PresortPackage>> nextTargetEvent;

    int genType = 0; // the line that it is bound for
    float packageCount = 0; // its cargo

private:
    void UpdateNextTarget();
    // Lays out the curve to `next`, and starts along it.
    void GetTurnPathList(const PresortPath& next);
    Vec4 GetTurnNextPostion(float step);

    std::vector<PresortPath> pathList;
    std::size_t pathIndex = 0;
    PresortPath target;
    PackageAniState state = PackageAniState::Idle;
    float speed = 1;
    float currentAngle = 0;

    bool isTurn = false;
    std::vector<Vec4> turnPath; // x, y, z and yaw
    std::size_t turnIndex = 0;

    Ref<GameObject> BoxItem;
};

} // namespace qb
