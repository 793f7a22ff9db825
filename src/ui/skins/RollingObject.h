/*
 * Slides its object at a steady speed from startX to endX and starts over, by a looping tween.
 */
#pragma once

#include "engine/tween/Tweens.h"

namespace qb {

// Moves its object across the screen, again and again.
class RollingObject final : public Copyable<RollingObject> {
public:
    float startX = 1000;
    float endX = -1000;
    float duration = 10;

private:
    void OnStart() override
    {
        // The position is read again at each step, so changes made elsewhere to y and z are kept.
        const auto place = [this](float x) {
            const Vec3 position = GetObject().LocalPosition();
            GetObject().SetLocalPosition({x, position.y, position.z});
        };
        place(startX);
        tween::Value(*this, startX, endX, duration, place).WithEase(Ease::Linear).Loop();
    }
};

} // namespace qb
