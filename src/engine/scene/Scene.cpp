#include "engine/scene/Scene.h"

#include "engine/core/Engine.h"

namespace qb {

Scene::Scene()
{
    root.isRoot = root.inScene = root.activeInHierarchy = true;

    Engine& engine = Engine::Get();
    engine.On(Phase::Start).Subscribe(scope, [this] { StartComponents(); });
    engine.On(Phase::Update).Subscribe(scope, [this] { RunEach(updating, &Component::Update); });
    engine.On(Phase::LateUpdate).Subscribe(scope, [this] {
        // What this frame has made is started before it is first drawn.
        StartComponents();
        RunEach(lateUpdating, &Component::LateUpdate);
    });
    engine.On(Phase::Destroy).Subscribe(scope, [this] { DestroyObjects(); });
    engine.closing.Subscribe(scope, [this] { DestroyAll(); });
}

Scene::~Scene()
{
    DestroyAll();
}

int Scene::CountObjects() const
{
    int count = -1;
    root.Visit([&](const GameObject&) { ++count; });
    return count;
}

namespace {

void KeepRoom(std::vector<Ref<Component>>& components, std::size_t most)
{
    if (components.capacity() < most)
        components.reserve(std::max(most, 2 * components.capacity()));
}

} // namespace

void Scene::Made(const Component& component)
{
    if (component.updates)
        KeepRoom(updating, ++updaters);
    if (component.lateUpdates)
        KeepRoom(lateUpdating, ++lateUpdaters);
}

void Scene::Gone(const Component& component)
{
    updaters -= component.updates;
    lateUpdaters -= component.lateUpdates;
}

void Scene::StartComponents()
{
    for (std::size_t index = 0; index < toStart.size(); ++index) {
        Component* component = toStart[index].Get();
        if (!component || !component->running || std::exchange(component->started, true))
            continue;
        if (component->updates)
            updating.emplace_back(component);
        if (component->lateUpdates)
            lateUpdating.emplace_back(component);
        component->Run(&Component::OnStart);
    }
    toStart.clear();
}

// One try for the whole list rather than one for each component: a hook that throws is logged, and the rest of the
// list runs as before.
void Scene::RunEach(std::vector<Ref<Component>>& components, void (Component::*hook)())
{
    bool anyGone = false;
    std::size_t index = 0;
    while (index < components.size()) {
        Component* component = nullptr;
        try {
            for (; index < components.size(); ++index) {
                component = components[index].Get();
                if (!component)
                    anyGone = true;
                else if (component->running)
                    (component->*hook)();
            }
        } catch (...) {
            component->ReportFailure();
            ++index;
        }
    }
    if (anyGone)
        std::erase(components, nullptr);
}

void Scene::DestroyObjects()
{
    for (std::size_t index = 0; index < toDestroy.size(); ++index) {
        GameObject* object = toDestroy[index].Get();
        if (!object || !object->inScene)
            continue;
        // The second pass reaches whatever the hooks of the first have added.
        object->DestroyComponents();
        object->DestroyComponents();
        GameObject& parent = *object->parent;
        object->Unlink();
        delete object;
        parent.Notify(&Component::OnChildrenChanged);
    }
    // The lists hold no more than those that are left, which their room was kept for.
    if (!toDestroy.empty()) {
        std::erase(updating, nullptr);
        std::erase(lateUpdating, nullptr);
    }
    toDestroy.clear();
}

void Scene::DestroyAll()
{
    while (root.ChildCount() > 0) {
        for (GameObject* object : root.Children())
            QueueDestroy(*object);
        DestroyObjects();
    }
}

} // namespace qb
