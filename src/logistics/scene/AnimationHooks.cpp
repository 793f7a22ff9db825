/*
 * Turns animation clip events and the stop of a particle system into events that other code can
 * subscribe to, and replays an animator state on a timer. The listeners hook up in OnCreate; the
 * two for clip events stay silent on an object without an animator.
 */
#include "logistics/scene/AnimationHooks.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace qb {

void AnimatorEventHandler::OnCreate()
{
    if (auto* animator = GetObject().GetComponent<Animator>())
        animator->On(*this, "OnAnimationEvent",
                     [this](const AnimationEvent& event) { OnAnimationEvent(event.number); });
}

void AnimatorEventHandler::OnAnimationEvent(int index)
{
    // With three events, 0 to 2 each raise one, while -1 or 3 is only logged.
    if (index >= 0 && index < std::ssize(Events))
        Events[index].Raise();
    else
        Log::Error("AnimationEventHandler error index: {}", index);
}

void AnimationClipEvent::OnCreate()
{
    if (auto* animator = GetObject().GetComponent<Animator>())
        animator->On(*this, "Event", [this](const AnimationEvent& event) { Event(event.number); });
}

void AnimationClipEvent::Event(int /*index*/)
{
    OnEvent.Raise(GetObject().name);
}

Routine AnimatorPlayer::PlayForever()
{
    while (true) {
        // The wait comes first, so the first play is one interval after the start.
        co_await WaitSeconds(interval);
        GetObject().Get<Animator>().Play(stateName);
    }
}

void ParticleEndEvent::OnCreate()
{
    GetObject().Get<ParticleSystem>().stopped.Subscribe(*this, [this] { EndEvent.Raise(); });
}

} // namespace qb
