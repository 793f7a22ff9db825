/*
 * Subscribes to two named events of the animator on its own object, and raises the payload of each
 * again together with that object.
 */
#include "logistics/views/lines/AnimatorEvent.h"

#include "engine/animation/Animator.h"

namespace qb {

void AnimatorEvent::OnCreate()
{
    auto& animator = GetObject().Get<Animator>();
    animator.On(*this, intEvent, [this](const AnimationEvent& event) { OnAnimatorEventInt(event.number); });
    animator.On(*this, stringEvent, [this](const AnimationEvent& event) { OnAnimatorEventString(event.text); });
}

} // namespace qb
