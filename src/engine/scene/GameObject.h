#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// What stays as it is when an object gets a new parent.
enum class Keep { Local, World };

// A named place in the scene tree, with a transform, components and ordered children. Its parent owns it, and it is
// only ever freed at the end of a frame: a reference is safe within a frame, and a Ref beyond it. Objects are made as
// a Node and brought into the scene by Instantiate.
class GameObject final : public Object {
public:
    ~GameObject() override;

    std::string name;
    std::string tag;
    int layer = 0;

    // --- The tree

    // Null at the top of the scene.
    GameObject* Parent() const { return parent && !parent->isRoot ? parent : nullptr; }
    std::span<GameObject* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    GameObject& Child(int index) const { return *children.at(index); }
    // Room for so many children, so that taking them in needs no more.
    void ReserveChildren(int count) { children.reserve(static_cast<std::size_t>(count)); }
    bool IsInside(const GameObject& ancestor) const;

    // Makes it the last child of the new parent, or with null, of the scene.
    void SetParent(GameObject* newParent, Keep keep = Keep::World);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // The object at a path of names such as "Title/CloseBtn", or null. Nameless objects, which only group or lay out
    // others, are looked through, and destroyed ones are passed over.
    GameObject* Find(std::string_view path) const;
    // The same for an object that must be there; throws when it is not.
    GameObject& At(std::string_view path) const;
    // Its names from the top of the scene.
    std::string Path() const;

    // --- Activity and life

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // It goes, with all below it, at the end of the frame.
    void Destroy();
    void DestroyAfter(double seconds);
    bool IsDestroyed() const { return doomed; }

    // --- Components

    // On an object in the scene, the component's OnCreate runs inside this call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        // Only a component that overrides a per-frame hook is visited each frame.
        using Hook = void (Component::*)();
        constexpr bool inheritsUpdate = requires
        {
            requires std::same_as<decltype(&T::Update), Hook>;
        };
        constexpr bool inheritsLateUpdate = requires
        {
            requires std::same_as<decltype(&T::LateUpdate), Hook>;
        };
        Attach(std::move(component), !inheritsUpdate, !inheritsLateUpdate);
        return added;
    }

    // Each answers null when there is none. Inactive objects are searched too, and this object first.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : components)
            if (T* found = ComponentCast<T>(component.get()))
                return found;
        return nullptr;
    }

    template <class T>
    T* GetComponentInParent() const
    {
        T* found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }

    template <class T>
    T* GetComponentInChildren() const
    {
        T* found = GetComponent<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            found = (*child)->GetComponentInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren() const
    {
        std::vector<T*> all;
        Visit([&](const GameObject& object) {
            for (const auto& component : object.components)
                if (T* found = ComponentCast<T>(component.get()))
                    all.push_back(found);
        });
        return all;
    }

    // The component of the object at the path (with none, of this one), which must be there; throws when it is not.
    template <class T>
    T& Get(std::string_view path = {}) const
    {
        const GameObject& object = path.empty() ? *this : At(path);
        if (T* found = object.GetComponent<T>())
            return *found;
        object.ThrowMissing(typeid(T));
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // Calls the visitor with this object and all below it, parents first. It must not change the tree.
    template <class Visitor>
    void Visit(Visitor&& visitor) const
    {
        visitor(const_cast<GameObject&>(*this));
        for (const GameObject* child : children)
            child->Visit(visitor);
    }

    // --- The transform. What is not called local is in world space.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    // Worked out again only after it or a parent has moved.
    Quat Rotation() const
    {
        if (rotationStale) {
            worldRotation = parent ? parent->Rotation() * localRotation : localRotation;
            rotationStale = false;
        }
        return worldRotation;
    }
    // Exact unless a rotated object lies below one that is scaled unevenly.
    Vec3 Scale() const { return parent ? parent->Scale() * localScale : localScale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    Vec3 Forward() const { return Rotation() * axis::forward; }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    // An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    Mat4 LocalMatrix() const;
    const Mat4& WorldMatrix() const
    {
        if (worldStale)
            UpdateWorldMatrix();
        return worldMatrix;
    }
    // A number for the world matrix as it was last worked out, which no other matrix of any object has had: what is
    // derived from the matrix can be kept until it changes.
    std::uint64_t WorldPlacement() const { return worldPlacement; }

private:
    friend class Node;
    friend class Scene;

    explicit GameObject(std::string name);
    GameObject(const GameObject& original);

    void Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates);
    void Link(GameObject& newParent);
    void Unlink();
    void Notify(void (Component::*hook)());
    GameObject* FindChild(std::string_view childName, std::string_view rest) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    void EnterScene();
    void CreateComponents();
    void RefreshActivity();
    void UpdateActiveFlags();
    void SyncComponents();
    void DestroyComponents();
    std::unique_ptr<GameObject> CopySubtree() const;

    void MarkWorldStale();
    void UpdateWorldMatrix() const;
    // Standing where its parent does, unturned and unscaled.
    bool StandsAsParent() const;
    // From the parent's space into its own.
    Vec3 InverseStep(Vec3 inParent) const;
    Vec3 InverseThroughAll(Vec3 world) const;

    GameObject* parent = nullptr;
    std::vector<GameObject*> children; // owned
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable std::uint64_t worldPlacement = 0;
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable bool worldStale = true;
    mutable bool rotationStale = true;
    enum class Standing : std::uint8_t { Unknown, AsParent, Apart };
    mutable Standing standing = Standing::Unknown;

    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool inScene = false;
    bool isRoot = false;
    bool doomed = false;
};

} // namespace qb
