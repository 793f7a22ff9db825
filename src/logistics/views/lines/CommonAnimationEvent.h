#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Prefab.h"

namespace qb {

// Sits beside an animator, and answers its numbered clip events by triggering other animators, playing particles and
// putting up props. Each parameter names the number that it answers; a faulty one is reported and skipped.
class CommonAnimationEvent : public Copyable<CommonAnimationEvent> {
public:
    // The name that a clip gives such events.
    static constexpr const char* numberedEvent = "OnEvent";

    struct ParameterAnimator {
        int index = 0;
        Ref<Animator> animator;
        std::string name; // of the trigger
    };

    struct ParameterParticle {
        int index = 0;
        Ref<ParticleSystem> particle;
    };

    // One of the templates, drawn by chance, replaces what stands on each of the anchors.
    struct ParameterCreator {
        int index = 0;
        std::vector<Prefab> prefabs;
        std::vector<Ref<GameObject>> anchors;
    };

    void OnCreate() override;
    virtual void OnEvent(int index);

    std::vector<ParameterAnimator> animatorParameters;
    std::vector<ParameterParticle> particleParameters;
    std::vector<ParameterCreator> creatorParameters;

protected:
    // Answers `present`, and reports the thing when it is not.
    bool Require(bool present, int index, std::string_view failure) const;
};

} // namespace qb
