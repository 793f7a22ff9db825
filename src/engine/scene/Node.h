#pragma once

#include "engine/scene/GameObject.h"

namespace qb {

// A subtree that is being put together and is not in the scene yet: its components have had no hook. Templates are
// functions that return one.
//
//     return Node("Van").Layer(12).With<BoxCollider>(size).With<Van>().Children(Body(), Wheel().At({1, 0, 1}));
//
// Its objects and components keep their addresses when it is instantiated, so they can be wired to each other here.
class [[nodiscard]] Node {
public:
    explicit Node(std::string name = {}) : object(new GameObject(std::move(name))) {}

    // A copy of a live subtree. References inside it lead to the copies; listeners, timers and tweens are left out.
    static Node CopyOf(const GameObject& original);

    GameObject& operator*() const { return *object; }
    GameObject* operator->() const { return object.get(); }

    GameObject& Add(Node child) { return Attach(std::move(child), *object); }

    Node Named(std::string name) &&;
    Node At(Vec3 localPosition) &&;
    Node Turned(float yawDegrees) &&;
    Node Rotated(Vec3 eulerDegrees) &&;
    Node Scaled(Vec3 scale) &&;
    Node Scaled(float scale) &&;
    Node Layer(int layer) &&;
    Node Tag(std::string tag) &&;
    Node Hidden() &&;

    template <class T, class... Args>
    Node With(Args&&... args) &&
    {
        object->AddComponent<T>(std::forward<Args>(args)...);
        return std::move(*this);
    }

    // Each argument is a Node or a vector of them.
    template <class... Nodes>
    Node Children(Nodes... nodes) &&
    {
        (AddAll(std::move(nodes)), ...);
        return std::move(*this);
    }

    // Calls `change` with the object.
    template <class Change>
    Node Apply(Change&& change) &&
    {
        change(*object);
        return std::move(*this);
    }

    // Makes the node the last child of an object, which may itself be in the scene or still in a node.
    static GameObject& Attach(Node node, GameObject& parent);

private:
    explicit Node(std::unique_ptr<GameObject> object) : object(std::move(object)) {}

    void AddAll(Node child) { Add(std::move(child)); }
    void AddAll(std::vector<Node> nodes);

    std::unique_ptr<GameObject> object;
};

// Brings a node into the scene with its local placement, as the last child of `parent` or at the top.
GameObject& Instantiate(Node node, GameObject* parent = nullptr);
// The same with a copy of a live subtree.
GameObject& Instantiate(const GameObject& original, GameObject* parent, Keep keep = Keep::Local);

} // namespace qb
