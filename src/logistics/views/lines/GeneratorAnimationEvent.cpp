/*
 * Adds a package slot to the numbered clip events of the base class. A number first runs the
 * base's triggers, particles and props, then swaps the package and feeds the animation queues. New
 * looks are spawned from the object pool, and SetSlot releases what was there before.
 */
#include "logistics/views/lines/GeneratorAnimationEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ObjectPool.h"

namespace qb {

void GeneratorAnimationEvent::OnCreate()
{
    CommonAnimationEvent::OnCreate();
    if (auto* animator = GetObject().GetComponent<Animator>()) {
        animator->On(*this, beforeEndEvent, [this] { OnBeforeEnd(); });
        animator->On(*this, endEvent, [this] { OnEnd(); });
    }
}

void GeneratorAnimationEvent::OnEvent(int index)
{
    CommonAnimationEvent::OnEvent(index);
    // Without a slot the queue entries are skipped too, not only the package changes; the base's
    // actions have already run.
    if (!Require(bool(slot), index, " not exist slot."))
        return;
    for (const ParameterPrefab& parameter : prefabParameters)
        if (parameter.index == index && Require(!parameter.prefabs.empty(), index, " not exist prefab."))
            ResetSlot(parameter.prefabs);
    for (const ParameterAnimatorQueue& parameter : animatorQueueParameters) {
        if (parameter.index != index)
            continue;
        if (parameter.queue)
            parameter.queue->Increase();
        else
            Log::Error("AnimationEvent OnEvent: {} Event AnimatorQueue not exist prefab.", GetObject().name);
    }
}

void GeneratorAnimationEvent::SetSlot(GameObject* package)
{
    // Counts down, so a child that leaves the slot does not shift the ones still to come.
    for (int i = slot->ChildCount() - 1; i >= 0; --i)
        ObjectPool::Release(slot->Child(i));
    if (package)
        AttachPackage(*package, *slot);
}

GameObject* GeneratorAnimationEvent::GetSlot() const
{
    // A package that was not the pool's lingers until the end of the frame in which it was replaced.
    for (GameObject* child : slot->Children())
        if (!child->IsDestroyed())
            return child;
    return nullptr;
}

void GeneratorAnimationEvent::ResetSlot(const std::vector<Prefab>& prefabs)
{
    // The new package is spawned before SetSlot releases the old one, so the pool cannot hand back
    // the one being replaced.
    SetSlot(&ObjectPool::Spawn(Random::Pick(prefabs)));
}

void AttachPackage(GameObject& package, GameObject& holder)
{
    package.SetParent(&holder, Keep::Local);
    package.SetLocalPosition(Vec3(0));
    package.SetLocalRotation(Quat(1, 0, 0, 0));
}

} // namespace qb
