#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace qb {

class GameObject;

// One behaviour or property of a scene object, which owns it. Its constructor only sets fields; the hooks do the rest,
// and an exception stops only the hook that threw it. It is the scope of whatever it starts.
class Component : public Object {
public:
    GameObject& GetObject() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in the scene.
    bool IsRunning() const { return running; }

    // Inside instantiation, active or not. The whole template stands by then, and the children have had this call.
    virtual void OnCreate() {}
    // Whenever it begins or ceases to be running.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before its first Update, after its creator has had its say.
    virtual void OnStart() {}
    // Each frame while it is running, in the order in which components started.
    virtual void Update() {}
    // The same, after the frame's timers, routines, tweens and animators.
    virtual void LateUpdate() {}
    // At the end of the frame in which its object was destroyed, parents before children.
    virtual void OnDestroy() {}

    // Its object has a new parent.
    virtual void OnParentChanged() {}
    // A child of its object has come, gone, moved among its siblings, or been shown or hidden.
    virtual void OnChildrenChanged() {}

protected:
    Component() = default;
    Component(const Component& original);

private:
    friend GameObject;
    friend class Scene;

    // See Copyable.
    virtual std::unique_ptr<Component> Copy() const;

    void Create();
    void SyncRunning();
    void Run(void (Component::*hook)());

    GameObject* object = nullptr;
    bool enabled = true;
    bool updates = false;
    bool lateUpdates = false;
    bool created = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
};

// Lets a component be part of a copied subtree: `class Image : public Copyable<Image, Graphic>`. The copy is made by
// its copy constructor, in which Refs into the subtree follow to the copies, and events and scopes start empty.
template <class Self, class Base = Component>
class Copyable : public Base {
public:
    using Base::Base;

private:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

} // namespace qb
