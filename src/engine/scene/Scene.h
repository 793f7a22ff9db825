#pragma once

#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"

namespace qb {

// The engine's one tree of objects. It starts, updates and destroys them in their phases of the frame.
class Scene {
public:
    Scene();
    ~Scene();

    static Scene& Get() { return Global<Scene>(); }

    // The nameless object above all others.
    GameObject& Root() { return root; }
    int CountObjects() const;

private:
    friend Component;
    friend GameObject;

    void QueueStart(Component& component) { toStart.emplace_back(component); }
    // Keeps room in the lists of those that update for every component that may join them, from the moment that it is
    // made, so that starting one, however long after, needs none.
    void Made(const Component& component);
    void Gone(const Component& component);
    void QueueDestroy(GameObject& object) { toDestroy.emplace_back(object); }

    void StartComponents();
    void DestroyObjects();
    void DestroyAll();
    static void RunEach(std::vector<Ref<Component>>& components, void (Component::*hook)());

    Scope scope;
    GameObject root{""};
    std::vector<Ref<Component>> toStart;
    std::vector<Ref<Component>> updating;
    std::vector<Ref<Component>> lateUpdating;
    std::size_t updaters = 0;
    std::size_t lateUpdaters = 0;
    std::vector<Ref<GameObject>> toDestroy;
};

} // namespace qb
