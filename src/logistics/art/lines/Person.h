#pragma once

#include "engine/animation/AnimationGraph.h"
#include "engine/scene/Node.h"

namespace qb::art {

struct PersonLook {
    // Any number: each gives another mix of skin, hair and cut.
    int variant = 0;
    Color shirt;
    // Staff wear a white cap with a peak in the shirt's colour, and a reflective band.
    bool uniformed = true;
};

// A figure of floorPlan::workerHeight that stands on the origin and faces +z. Its parts are "LegL", "LegR" and "Body",
// which bears "Head", "ArmL", "ArmR" and the empty "Hand", where a carried thing stands. It has no animator.
Node Person(const PersonLook& look);

// Tracks for a Person, from which to put its clips together. Each fills the state's whole length.
namespace personMoves {

// One stride of both legs covers this much ground.
constexpr float strideLength = 2.4f;

AnimationState& Stride(AnimationState& state);
// The same with swinging arms.
AnimationState& Walk(AnimationState& state);
AnimationState& Breathe(AnimationState& state);
AnimationState& HoldInFront(AnimationState& state);
AnimationState& Stretch(AnimationState& state);
AnimationState& Wave(AnimationState& state);

} // namespace personMoves
} // namespace qb::art
