#pragma once

#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace qb {

class Map;
class MapCamera;
class MapItemView;

// Reads the fingers on the map. One finger that stays put taps an item and one that moves pans; two zoom. What begins
// on the UI is left to the UI.
class MapInput : public Component {
public:
    // The item that a press at this screen point selects, or null. Anything solid in front of it is in the way.
    static MapItemView* ItemPressedAt(Vec2 screen);
    // One finger rests on the screen.
    static bool IsTouching();
    // The ground and the items under the first finger.
    static std::vector<RaycastHit> TouchHits();

    // Ends the press or the drag that is under way.
    void CancelStatus();

    void OnCreate() override;
    void Update() override;

private:
    bool IsPinching(std::span<const Touch> touches) const;
    void Pinch(Vec2 first, Vec2 second);
    // Answers whether the map got the touch rather than the UI.
    bool Handle(const Touch& touch);
    void MouseDown(Vec2 screen);
    void MouseMove(Vec2 screen);
    void MouseUp(Vec2 screen);
    void MoveMap(Vec2 screen);

    Ref<Map> map;
    Ref<MapCamera> camera;

    bool isPressUI = false;
    bool isMapDown = false;
    bool isMoveMode = false;
    Vec2 startMousePositon{0};
    // The point of the ground that the finger holds.
    Vec3 startPos{0};
    Ref<MapItemView> selectMapItemView;
    bool isSelectMapItem = false;
    // The drag's latest camera targets, newest first.
    std::vector<Vec3> lastMovePos;
    // The distance between the fingers in the frame before, if that was a pinch too.
    std::optional<float> touchLastDis;
};

} // namespace qb
