/*
 * Runs each package on its own copy of the template animator. ActiveOne finds or makes a copy,
 * fills its slot, lane and count, shows it and sets it going in the lane; the copy's clip events
 * later raise OnBeforeConveyorEnd and OnConveyorEnd. Nothing here hides a copy, so it stays taken
 * until other code deactivates its object.
 */
#include "logistics/views/lines/GeneratorConveyor.h"

#include "engine/core/Log.h"
#include "logistics/views/lines/GeneratorAnimationEvent.h"

namespace qb {
namespace {

GeneratorAnimationEvent& LoadOf(const Animator& copy)
{
    return copy.GetObject().Get<GeneratorAnimationEvent>();
}

} // namespace

void GeneratorConveyor::OnCreate()
{
    for (const auto& parameter : LoadOf(*conveyor).animatorParameters) {
        if (parameter.animator)
            activeAnimators.push_back(parameter.animator);
        else
            Log::Error("conveyor animation event parameter:  not exist animator.");
    }
}

void GeneratorConveyor::ActiveOne(int index, GameObject* package, double count)
{
    SetConveyor(FreeCopy(), package, index, count);
}

Animator& GeneratorConveyor::FreeCopy()
{
    // Searches from the newest copy to the oldest; a new one is made only when every copy is still
    // active.
    for (auto each = activeConveyors.rbegin(); each != activeConveyors.rend(); ++each)
        if (!(*each)->GetObject().IsActiveSelf())
            return **each;

    const GameObject& original = conveyor->GetObject();
    const Ref<Animator> copy = Instantiate(original, original.Parent()).Get<Animator>();
    activeConveyors.push_back(copy);
    // Subscribed once, when the copy is made, so a reused copy does not raise the events twice.
    LoadOf(*copy).BeforeEnd.Subscribe(*this, [this, copy](int lane) { OnBeforeConveyorEnd.Raise(copy, lane); });
    LoadOf(*copy).End.Subscribe(*this, [this, copy](int lane) { OnConveyorEnd.Raise(copy, lane); });
    OnCopyMade.Raise();
    return *copy;
}

void GeneratorConveyor::SetConveyor(Animator& copy, GameObject* package, int lane, double count) const
{
    GeneratorAnimationEvent& load = LoadOf(copy);
    load.Export = lane;
    load.PackageCount = count;
    // Runs for a null package too, so a reused copy does not show the load of its last run.
    load.SetSlot(package);
    if (package)
        package->SetLocalScale(1);
    copy.GetObject().SetActive(true);
    copy.speed = speed;
    copy.SetInteger(laneParameter, lane);
}

GameObject* GeneratorConveyor::GetPackage(const Animator& copy, double& count) const
{
    const GeneratorAnimationEvent& load = LoadOf(copy);
    count = load.PackageCount;
    return load.GetSlot();
}

std::vector<Prefab> GeneratorConveyor::SlotTemplates() const
{
    std::vector<Prefab> templates;
    for (const auto& parameter : LoadOf(*conveyor).prefabParameters)
        templates.insert(templates.end(), parameter.prefabs.begin(), parameter.prefabs.end());
    return templates;
}

void GeneratorConveyor::SetSpeed(float value)
{
    speed = value;
    // Hidden copies are in the list as well; one made later takes the stored speed in SetConveyor.
    for (const auto* animators : {&activeConveyors, &activeAnimators})
        for (const Ref<Animator>& animator : *animators)
            animator->speed = value;
}

} // namespace qb
