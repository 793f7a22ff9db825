/*
 * Starts clips by name, remembers the last one asked for, and passes the animator's end-of-clip
 * events on to subscribers.
 */
#include "logistics/views/VanAnimation.h"

#include "engine/animation/Animator.h"

namespace qb {

void VanAnimation::OnCreate()
{
    animator = GetObject().Get<Animator>();
    animator->On(*this, "PlayOver", [this](const AnimationEvent& event) { PlayOver(event.text); });
}

void VanAnimation::StartAnimator()
{
    animator->SetEnabled(true);
    animator->PlayFromStart("idle");
}

void VanAnimation::StopAnimator()
{
    animator->PlayFromStart("idle");
    animator->SetEnabled(false);
}

void VanAnimation::PlayAni(std::string_view name)
{
    currentAniName = name;
    animator->Play(name);
    playing = true;
}

void VanAnimation::PlayOver(const std::string& name)
{
    // Cleared before the event is raised, because a subscriber may start the next clip from inside
    // it, which sets the flag again.
    playing = false;
    PlayOverEvent.Raise(name);
}

} // namespace qb
