#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace qb {

// Moves the main camera for the map: after a finger, onwards after a flick, and by tweens, which end with the map.
// Only the player's own panning is held to the scene's bounds.
class MapCamera : public Component {
public:
    static Vec3 Position();
    static float Size();
    static void SetPosition(Vec3 position);
    static void SetSize(float size);
    // Where the camera stands to have the point in the middle of its view, as high above it as it now is above the
    // ground.
    static Vec3 PositionOver(Vec3 point);

    Tween MoveTo(Vec3 position, float seconds, Ease ease = tween::defaultEase);
    Tween ZoomTo(float size, float seconds, Ease ease = tween::defaultEase);

    // Glides after a drag's target, and answers that target as the bounds allow it.
    Vec3 Follow(Vec3 target);
    // Coasts on from a drag, at no more than a top speed.
    void Fling(Vec3 velocity);
    // Ends the gliding and the coasting.
    void Stop() { motion = Motion::None; }
    // One frame of either.
    void Step();

private:
    enum class Motion { None, Smoothing, Inertia };

    Vec3 WithinBounds(Vec3 position) const;
    void SmoothingStep();
    void InertiaStep();

    Motion motion = Motion::None;
    Vec3 moveTarget{0};
    Vec3 lastMoveStep{0};
    Vec3 inertiaSpeed{0};
};

} // namespace qb
