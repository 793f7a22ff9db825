/*
 * Puts subtrees together outside the scene and hands them over to it. The chained setters change
 * the one object that a node owns and then move the node on, so a single owner passes from call to
 * call. Attach ends that ownership, and both forms of Instantiate come down to it.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"

namespace qb {

Node Node::CopyOf(const GameObject& original)
{
    // Everything is announced before the first copy is made, so a reference to a part that is
    // copied later is known to be internal too.
    CopyContext context;
    original.Visit([&](const GameObject& object) {
        context.Announce(object);
        for (const auto& component : object.Components())
            context.Announce(*component);
    });
    return Node(original.CopySubtree());
}

Node Node::Named(std::string name) &&
{
    object->name = std::move(name);
    return std::move(*this);
}

Node Node::At(Vec3 localPosition) &&
{
    object->SetLocalPosition(localPosition);
    return std::move(*this);
}

Node Node::Turned(float yawDegrees) &&
{
    object->SetLocalRotation(Yaw(yawDegrees));
    return std::move(*this);
}

Node Node::Rotated(Vec3 eulerDegrees) &&
{
    object->SetLocalRotation(Euler(eulerDegrees));
    return std::move(*this);
}

Node Node::Scaled(Vec3 scale) &&
{
    object->SetLocalScale(scale);
    return std::move(*this);
}

Node Node::Scaled(float scale) &&
{
    return std::move(*this).Scaled(Vec3(scale));
}

Node Node::Layer(int layer) &&
{
    object->layer = layer;
    return std::move(*this);
}

Node Node::Tag(std::string tag) &&
{
    object->tag = std::move(tag);
    return std::move(*this);
}

Node Node::Hidden() &&
{
    object->SetActive(false);
    return std::move(*this);
}

GameObject& Node::Attach(Node node, GameObject& parent)
{
    // From here the tree owns the child. It is linked first, so that it has its parent when it
    // enters the scene; under a parent that is still in a node it does not enter yet.
    GameObject& child = *node.object.release();
    child.Link(parent);
    if (parent.inScene)
        child.EnterScene();
    return child;
}

void Node::AddAll(std::vector<Node> nodes)
{
    for (Node& node : nodes)
        Add(std::move(node));
}

GameObject& Instantiate(Node node, GameObject* parent)
{
    return Node::Attach(std::move(node), parent ? *parent : Scene::Get().Root());
}

GameObject& Instantiate(const GameObject& original, GameObject* parent, Keep keep)
{
    if (keep == Keep::Local)
        return Instantiate(Node::CopyOf(original), parent);

    // World values serve as local ones while the copy is at the top. With an original at x = 5 and
    // an unturned, unscaled parent at x = 2, SetParent then leaves a local x of 3.
    Node copy = Node::CopyOf(original).At(original.Position()).Scaled(original.Scale());
    copy->SetLocalRotation(original.Rotation());
    GameObject& placed = Instantiate(std::move(copy));
    placed.SetParent(parent, Keep::World);
    return placed;
}

} // namespace qb
