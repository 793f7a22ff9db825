/*
 * Takes a component through its states: Create acts once, SyncRunning compares what the flags ask
 * for with `running` and calls a hook only on a change, and Run catches what a hook throws, so
 * that the caller's loop goes on.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

#include <unordered_map>

namespace qb {

std::size_t detail::ComponentKind(const std::type_info& type)
{
    static std::unordered_map<const std::type_info*, std::size_t> kinds;
    // The size is read before the insertion, so the first type gets 1, and 0 stays free for
    // components not attached yet.
    return kinds.try_emplace(&type, kinds.size() + 1).first->second;
}

Component::Component(const Component& original)
    : Object(original), enabled(original.enabled), updates(original.updates), lateUpdates(original.lateUpdates)
{
}

void Component::SetEnabled(bool value)
{
    enabled = value;
    SyncRunning();
}

std::unique_ptr<Component> Component::Copy() const
{
    throw std::logic_error(TypeName(typeid(*this)) + " cannot be copied");
}

void Component::Create()
{
    if (std::exchange(created, true))
        return;
    Scene::Get().Made(*this);
    Run(&Component::OnCreate);
}

void Component::SyncRunning()
{
    // `created` is tested early because `object` is null until the component is attached.
    const bool shouldRun = created && enabled && !destroyed && object->IsActiveInHierarchy();
    // `running` changes before the hook is called, so an OnEnable that disables its own component
    // comes back here, sees a difference and gets its OnDisable.
    if (shouldRun == std::exchange(running, shouldRun))
        return;
    if (running && !started)
        Scene::Get().QueueStart(*this);
    Run(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Run(void (Component::*hook)())
{
    try {
        (this->*hook)();
    } catch (...) {
        ReportFailure();
    }
}

void Component::ReportFailure() const
{
    Log::CurrentException(TypeName(typeid(*this)) + " on " + object->Path());
}

} // namespace qb
