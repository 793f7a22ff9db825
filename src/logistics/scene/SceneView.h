#pragma once

#include "engine/scene/Prefab.h"

namespace qb {

class RaiserManager;

// The anchors of a centre's scene, which its template fills in. It sits on the template's top object.
class SceneView : public Component {
public:
    // The barriers' arms, any of which may be missing. They turn about their own x axis and stand open at 90 degrees;
    // the left one is closed at 180, and the others at 0.
    Ref<GameObject> leftDoorStop;
    Ref<GameObject> rightDoorStop;
    Ref<GameObject> leftBackStop;
    // What closes off each unloading place until it is bought, in the order of the places.
    std::vector<Ref<GameObject>> ConveyorInGate;
    Prefab vanPrefab;
    // Its children are the places of the lines, in order.
    Ref<GameObject> generators;
    // A scene may do without.
    Ref<RaiserManager> raiserManager;
    // The flag stands here, and the gold robots beside it.
    Ref<GameObject> doubleIncomeFlag;
    // Where the player can drag the camera itself (not the point that it looks at), in world x and z.
    Rect mapBound;
    Ref<GameObject> coffeePosition;
};

} // namespace qb
