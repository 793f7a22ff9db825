#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qb {

class MeshRenderer;

// Scrolls the pattern of its object's mesh, which is how belts run and water flows. Without a renderer it switches
// itself off.
class UVAnimation : public Copyable<UVAnimation> {
public:
    explicit UVAnimation(Vec2 uvOffsetSpeed = {0, 0}) : uvOffsetSpeed(uvOffsetSpeed) {}

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    // Whether it follows game time, rather than the device's clock.
    bool pauseTimer = true;
    Vec2 uvDefaultTiling{1, 1};
    Vec2 uvDefaultOffset{0, 0};
    // Periods of the pattern a second. It runs backwards along its axis at a positive speed.
    Vec2 uvOffsetSpeed;
    // Becomes the material's tint.
    Color matDefaultColor = Color::White();

private:
    Ref<MeshRenderer> _renderer;
    double lastRealTime = 0;
};

} // namespace qb
