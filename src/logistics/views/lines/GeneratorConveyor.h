#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Prefab.h"

namespace qb {

// Carries packages through a line's machine, each on a copy of one animated template. A copy whose object is hidden
// is free for the next package.
class GeneratorConveyor : public Component {
public:
    // The integer by which the template's animation picks its lane.
    static constexpr const char* laneParameter = "export";

    void OnCreate() override;

    // Sends a package that stands for `count` parcels down the lane `index`.
    void ActiveOne(int index, GameObject* package, double count);
    GameObject* GetPackage(const Animator& copy, double& count) const;
    void SetSpeed(float value);
    // What the template's events put into a copy's slot.
    std::vector<Prefab> SlotTemplates() const;

    // The template, with a GeneratorAnimationEvent beside it.
    Ref<Animator> conveyor;
    // With the copy and its lane.
    Event<Ref<Animator>, int> OnBeforeConveyorEnd;
    Event<Ref<Animator>, int> OnConveyorEnd;
    // One more copy is there, for one more package on the belt at once.
    Event<> OnCopyMade;

private:
    Animator& FreeCopy();
    void SetConveyor(Animator& copy, GameObject* package, int lane, double count) const;

    std::vector<Ref<Animator>> activeConveyors;
    // Those that the template's events trigger; they keep pace with the copies.
    std::vector<Ref<Animator>> activeAnimators;
    float speed = 1;
};

} // namespace qb
