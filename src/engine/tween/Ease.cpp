/*
 * Maps the elapsed share of a movement's time to the share of its way. Eased settles both ends
 * itself, then picks a formula; many of the Out eases are an In ease run backwards, as 1 - f(1 -
 * t).
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace qb {
namespace {

constexpr float halfTurn = std::numbers::pi_v<float>;
// Makes a back ease go a tenth too far.
constexpr float overshoot = 1.70158f;
// InOutBack halves each Back. This pull, about 2.595, goes two tenths too far, which leaves one
// tenth after halving.
constexpr float twoSidedOvershoot = overshoot * 1.525f;

// Dips below 0 before it rises: with a pull of 1.70158, t = 0.42 gives about -0.1.
float Back(float t, float pull)
{
    return t * t * ((pull + 1) * t - pull);
}

// A fall and three rebounds, each half as long as the one before.
float Bounce(float t)
{
    constexpr float falls = 2.75f;
    const float time = t * falls;
    if (time < 1)
        return time * time;
    // Time 1 is the first landing. The rebounds span 1 to 2, 2 to 2.5 and 2.5 to 2.75, with
    // summits at 1.5, 2.25 and 2.625, where the value sinks to 1 - rise * rise: 0.75, 0.9375 and
    // about 0.984.
    float rise = 0.5f;
    float summit = 1 + rise;
    while (time > summit + rise && rise > 0.125f) {
        summit += rise * 1.5f;
        rise /= 2;
    }
    return 1 - rise * rise + (time - summit) * (time - summit);
}

float Elastic(float t)
{
    constexpr float period = 0.3f;
    // At t = 0.15, half a period, the cosine is -1 and the result about 1.35.
    return 1 - std::exp2(-10 * t) * std::cos(2 * halfTurn * t / period);
}

} // namespace

float Eased(Ease ease, float t)
{
    if (t <= 0)
        return 0;
    // Some formulas do not quite arrive: OutExpo would end at 1 - 1/1024.
    if (t >= 1)
        return 1;
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * halfTurn / 2);
    case Ease::OutSine:
        return std::sin(t * halfTurn / 2);
    case Ease::InOutSine:
        return (1 - std::cos(t * halfTurn)) / 2;
    case Ease::InFlash:
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - left * left * left;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuint:
        return 1 - left * left * left * left * left;
    case Ease::OutExpo:
        return 1 - std::exp2(-10 * t);
    case Ease::OutCirc:
        return std::sqrt(1 - left * left);
    case Ease::InBack:
        return Back(t, overshoot);
    case Ease::OutBack:
        return 1 - Back(left, overshoot);
    case Ease::InOutBack:
        return t < 0.5f ? Back(2 * t, twoSidedOvershoot) / 2 : 1 - Back(2 * left, twoSidedOvershoot) / 2;
    case Ease::OutElastic:
        return Elastic(t);
    case Ease::InBounce:
        return 1 - Bounce(left);
    case Ease::OutBounce:
        return Bounce(t);
    }
    // Reached by a value that is none of the enumerators.
    return t;
}

} // namespace qb
