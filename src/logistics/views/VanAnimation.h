#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace qb {

class Animator;

// Plays the clips of the animator on its object, and tells the van when one has ended. A clip reports its end with the
// event "PlayOver", whose text is the clip's name.
class VanAnimation : public Component {
public:
    void OnCreate() override;

    void StartAnimator();
    void StopAnimator();
    void PlayAni(std::string_view name);

    bool IsCurrent(std::string_view name) const { return currentAniName == name; }
    bool IsPlaying(std::string_view name) const { return playing && IsCurrent(name); }

    Event<std::string> PlayOverEvent;

private:
    void PlayOver(const std::string& name);

    Ref<Animator> animator;
    std::string currentAniName;
    bool playing = false;
};

} // namespace qb
