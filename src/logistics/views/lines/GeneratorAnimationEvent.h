#pragma once

#include "logistics/views/lines/CommonAnimationEvent.h"
#include "logistics/views/lines/GeneratorAnimationQueue.h"

namespace qb {

// One load on its way through a line's machine. It holds the package in its slot, changes the package's look when
// its clip says so, and tells when the run is about to end and when it has.
class GeneratorAnimationEvent : public Copyable<GeneratorAnimationEvent, CommonAnimationEvent> {
public:
    // The names of the clip events that raise BeforeEnd and End.
    static constexpr const char* beforeEndEvent = "OnBeforeEnd";
    static constexpr const char* endEvent = "OnEnd";

    // One of the templates, drawn by chance, replaces the package.
    struct ParameterPrefab {
        int index = 0;
        std::vector<Prefab> prefabs;
    };

    struct ParameterAnimatorQueue {
        int index = 0;
        Ref<GeneratorAnimationQueue> queue;
    };

    void OnCreate() override;
    void OnEvent(int index) override;
    void OnBeforeEnd() const { BeforeEnd.Raise(Export); }
    void OnEnd() const { End.Raise(Export); }

    // What the slot held goes back to the pool. With null, it is left empty.
    void SetSlot(GameObject* package);
    GameObject* GetSlot() const;
    void ResetSlot(const std::vector<Prefab>& prefabs);

    std::vector<ParameterPrefab> prefabParameters;
    std::vector<ParameterAnimatorQueue> animatorQueueParameters;
    Ref<GameObject> slot;
    // How many parcels the package stands for.
    double PackageCount = 0;
    // The lane, which both events carry.
    int Export = 0;
    Event<int> BeforeEnd;
    Event<int> End;
};

// Makes a package a child of its holder, at the holder's own place and heading.
void AttachPackage(GameObject& package, GameObject& holder);

} // namespace qb
