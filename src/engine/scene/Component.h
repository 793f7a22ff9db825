#pragma once

#include "engine/core/Ref.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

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
    template <class T>
    friend T* ComponentCast(Component* component);

    // See Copyable.
    virtual std::unique_ptr<Component> Copy() const;

    void Create();
    void SyncRunning();
    void Run(void (Component::*hook)());
    // Logs the exception that a hook of this component has just thrown.
    void ReportFailure() const;

    GameObject* object = nullptr;
    bool enabled = true;
    bool updates = false;
    bool lateUpdates = false;
    bool created = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
    // Stands for its type in the casts below; 0 until it is attached.
    std::size_t kind = 0;
};

namespace detail {

// A small number for each type of component, handed out as the types are first attached.
std::size_t ComponentKind(const std::type_info& type);

inline constexpr std::ptrdiff_t unknownCast = std::numeric_limits<std::ptrdiff_t>::max();
inline constexpr std::ptrdiff_t noCast = std::numeric_limits<std::ptrdiff_t>::min();

// For each kind, how far a T lies from the Component in it, or noCast.
template <class T>
struct CastOffsets {
    static inline std::vector<std::ptrdiff_t> byKind;
};

// The first cast of a kind of component to T, and any cast of a component that is not attached yet.
template <class T>
[[gnu::noinline]] T* FirstComponentCast(Component* component, std::size_t kind)
{
    using Target = std::remove_cv_t<T>;
    if (kind == 0)
        return dynamic_cast<T*>(component);
    std::vector<std::ptrdiff_t>& offsets = CastOffsets<Target>::byKind;
    if (kind >= offsets.size())
        offsets.resize(kind + 1, unknownCast);
    std::ptrdiff_t& offset = offsets[kind];
    if (offset == unknownCast) {
        const Target* found = dynamic_cast<const Target*>(component);
        offset = found ? reinterpret_cast<const char*>(found) - reinterpret_cast<const char*>(component) : noCast;
    }
    return offset == noCast ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

} // namespace detail

// dynamic_cast<T*>, which works out the answer once for each type of component and then only looks it up.
template <class T>
T* ComponentCast(Component* component)
{
    using Target = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Target, Component>) {
        return component;
    } else {
        if (!component)
            return nullptr;
        const std::size_t kind = component->kind;
        const std::vector<std::ptrdiff_t>& offsets = detail::CastOffsets<Target>::byKind;
        if (kind == 0 || kind >= offsets.size() || offsets[kind] == detail::unknownCast) [[unlikely]]
            return detail::FirstComponentCast<T>(component, kind);
        const std::ptrdiff_t offset = offsets[kind];
        return offset == detail::noCast ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }
}

template <class T>
const T* ComponentCast(const Component* component)
{
    return ComponentCast<const T>(const_cast<Component*>(component));
}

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
