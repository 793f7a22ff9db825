/*
 * Answers a numbered clip event by scanning three lists in turn: triggers, then particles, then
 * props. Every entry with the number acts, so one number can set off several things at once, and a
 * number that no entry has does nothing. The subscription calls OnEvent virtually, so a derived
 * class can add its own answers.
 */
#include "logistics/views/lines/CommonAnimationEvent.h"

#include "core/foundation/SceneUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace qb {
namespace {

void PutUpProps(const CommonAnimationEvent::ParameterCreator& creator)
{
    // A single draw before the loop, so all the anchors get the same prop.
    const Prefab& prop = Random::Pick(creator.prefabs);
    for (const Ref<GameObject>& anchor : creator.anchors) {
        Utils::DestroyChildren(*anchor);
        Instantiate(prop, anchor.Get()).SetLocalPosition(Vec3(0));
    }
}

} // namespace

void CommonAnimationEvent::OnCreate()
{
    if (auto* animator = GetObject().GetComponent<Animator>())
        animator->On(*this, numberedEvent, [this](const AnimationEvent& event) { OnEvent(event.number); });
}

void CommonAnimationEvent::OnEvent(int index)
{
    // The number is compared first, so an entry with a missing target is reported only when its
    // own event fires.
    for (const ParameterAnimator& parameter : animatorParameters)
        if (parameter.index == index && Require(bool(parameter.animator), index, " not exist animator."))
            parameter.animator->SetTrigger(parameter.name);
    for (const ParameterParticle& parameter : particleParameters)
        if (parameter.index == index && Require(bool(parameter.particle), index, " not exist particle."))
            parameter.particle->Play();
    for (const ParameterCreator& parameter : creatorParameters)
        if (parameter.index == index && Require(!parameter.prefabs.empty(), index, " not exist prefab.") &&
            Require(!parameter.anchors.empty(), index, " not exist anchor."))
            PutUpProps(parameter);
}

bool CommonAnimationEvent::Require(bool present, int index, std::string_view failure) const
{
    if (!present)
        Log::Error("AnimationEvent OnEvent: {} Event {}{}", GetObject().name, index, failure);
    return present;
}

} // namespace qb
