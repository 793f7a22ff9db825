#pragma once

namespace qb {

enum class Ease : unsigned char {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuart,
    OutQuint,
    OutExpo,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    InBounce,
    OutBounce,
    InFlash, // a single flash, which swells as InQuad does
};

// How far along a movement is when `progress` of its time has passed: exactly 0 up to 0 and exactly 1 from 1 on.
// In between, the back and elastic eases overshoot.
float Eased(Ease ease, float progress);

} // namespace qb
