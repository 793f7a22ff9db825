#pragma once

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace qb {

// Bounces an arrow's model above whatever it points at: it drops, squashes as it lands, and sways a little.
class ArrowBounce {
public:
    // Takes the model's present pose as its rest pose.
    void Rest(GameObject& model);
    void Show(bool shown);

private:
    Ref<GameObject> fx_arrow;
    Vec3 defaultPos{0};
    Vec3 defaultScale{1};
    Tween arrowSeq;
    Tween arrowTw;
};

// The arrow with which the tutorial points at a map item. Its child "fx_arrow" bounces from its first frame on.
class MapItemArrow : public Component {
public:
    void ShowArrow(bool shown) { bounce.Show(shown); }

private:
    void OnStart() override;

    ArrowBounce bounce;
};

} // namespace qb
