/*
 * Keeps the scene tree and carries each change in it to the components and the cached transforms.
 * Changes to the tree go through Link and Unlink first, and the hooks run once the links are in
 * place. Activity is handled in two passes, flags for the whole subtree and then the components,
 * so a hook finds the flags below the changed object already settled. World matrices and rotations
 * are only marked stale by a change and worked out when next read.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/TypeName.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

// Hooks may add components and children while they are walked, so those loops go by index.
namespace qb {
namespace {

// Inside the walk up the parents of every placed object.
[[gnu::always_inline]] inline Vec3 Divide(Vec3 value, Vec3 by, Vec3 whereZero)
{
    // Dividing (6, 6, 6) by (2, 0, 3) with zeros for `whereZero` gives (3, 0, 2), so a flattened
    // axis never brings in an infinity or NaN.
    for (int part = 0; part < 3; ++part)
        value[part] = by[part] != 0 ? value[part] / by[part] : whereZero[part];
    return value;
}

// Finite, and no part a negative zero.
[[gnu::always_inline]] inline bool IsPlain(Vec3 point)
{
    for (int part = 0; part < 3; ++part) {
        // The bits are compared because a negative zero equals zero as a float. An exponent of all
        // ones means infinity or NaN.
        const auto bits = std::bit_cast<std::uint32_t>(point[part]);
        if (bits == 0x80000000u || (bits & 0x7f800000u) == 0x7f800000u)
            return false;
    }
    return true;
}

} // namespace

GameObject::GameObject(std::string name) : name(std::move(name)) {}

// The parent, children, components and scene flags are left at their defaults, so a copy starts
// outside the scene, with its world values stale.
GameObject::GameObject(const GameObject& original)
    : Object(original), name(original.name), tag(original.tag), layer(original.layer),
      localPosition(original.localPosition), localRotation(original.localRotation), localScale(original.localScale),
      activeSelf(original.activeSelf)
{
}

// Frees the whole subtree, but does not take the object out of its parent's list; whoever deletes
// it must have unlinked it.
GameObject::~GameObject()
{
    for (GameObject* child : children)
        delete child;
}

bool GameObject::IsInside(const GameObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void GameObject::SetParent(GameObject* newParent, Keep keep)
{
    GameObject& target = newParent ? *newParent : Scene::Get().Root();
    // IsInside counts the object itself, so this refuses both a move under itself and one under a
    // descendant, either of which would close a loop of parents.
    if (!inScene || !target.inScene || target.IsInside(*this))
        throw std::logic_error("cannot put " + Path() + " under " + target.Path());

    // The world values must be read while the old parent is still linked. The fields are written
    // directly, so `standing` is reset here, and Link marks the world values stale.
    if (keep == Keep::World) {
        localScale = Divide(Scale(), target.Scale(), localScale);
        localPosition = target.InverseTransformPoint(Position());
        localRotation = inverse(target.Rotation()) * Rotation();
        standing = Standing::Unknown;
    }
    GameObject& oldParent = *parent;
    Unlink();
    Link(target);
    oldParent.Notify(&Component::OnChildrenChanged);
    Notify(&Component::OnParentChanged);
    target.Notify(&Component::OnChildrenChanged);
    // Comes last, so OnParentChanged runs before any OnEnable or OnDisable that the move causes.
    RefreshActivity();
}

int GameObject::SiblingIndex() const
{
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void GameObject::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The object is already out of the list when the index is clamped: among four siblings the
    // range is 0 to 3, and SetAsLastSibling's huge index becomes 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
    parent->Notify(&Component::OnChildrenChanged);
}

GameObject* GameObject::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    // "Title/CloseBtn" splits into "Title" and "CloseBtn"; a path without a slash leaves the rest
    // empty, which tells FindChild that the match itself is the answer.
    return FindChild(path.substr(0, slash), slash == path.npos ? std::string_view() : path.substr(slash + 1));
}

GameObject* GameObject::FindChild(std::string_view childName, std::string_view rest) const
{
    for (GameObject* child : children) {
        GameObject* found = nullptr;
        if (child->doomed)
            continue;
        // A nameless child uses up no part of the path. When the rest is not found below a match,
        // the search goes on, so a later sibling of the same name can still answer.
        if (child->name.empty())
            found = child->FindChild(childName, rest);
        else if (child->name == childName)
            found = rest.empty() ? child : child->Find(rest);
        if (found)
            return found;
    }
    return nullptr;
}

GameObject& GameObject::At(std::string_view path) const
{
    if (GameObject* found = Find(path))
        return *found;
    throw std::logic_error(Path() + " has no " + std::string(path));
}

std::string GameObject::Path() const
{
    const std::string above = parent ? parent->Path() : "";
    return above.empty() || name.empty() ? above + name : above + '/' + name;
}

void GameObject::ThrowMissing(const std::type_info& type) const
{
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

void GameObject::SetActive(bool active)
{
    if (active == std::exchange(activeSelf, active))
        return;
    RefreshActivity();
    // The parent hears of this even when it is inactive itself and nothing in the hierarchy
    // changed.
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

void GameObject::Destroy()
{
    if (!std::exchange(doomed, true))
        Scene::Get().QueueDestroy(*this);
}

void GameObject::DestroyAfter(double seconds)
{
    Timer::After(*this, seconds, [this] { Destroy(); });
}

void GameObject::Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates)
{
    // The reference stays good if a hook adds further components, since the vector moves only the
    // pointers.
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.kind = detail::ComponentKind(typeid(added));
    added.updates = updates;
    added.lateUpdates = lateUpdates;
    // Outside the scene no hook runs; EnterScene creates and syncs such components later.
    if (inScene) {
        added.Create();
        added.SyncRunning();
    }
}

void GameObject::Link(GameObject& newParent)
{
    parent = &newParent;
    parent->children.push_back(this);
    MarkWorldStale();
}

// Looked for from the end, where the newest children are: a pool's objects come and go from there.
void GameObject::Unlink()
{
    auto& siblings = std::exchange(parent, nullptr)->children;
    if (const auto found = std::find(siblings.rbegin(), siblings.rend(), this); found != siblings.rend())
        siblings.erase(std::next(found).base());
}

void GameObject::Notify(void (Component::*hook)())
{
    for (std::size_t index = 0; index < components.size(); ++index)
        if (components[index]->created && !components[index]->destroyed)
            components[index]->Run(hook);
}

void GameObject::EnterScene()
{
    // Expects the object to be linked to its parent already. `inScene` is set throughout first, so
    // a component that an OnCreate adds anywhere in the subtree is created at once, and the
    // activity flags are right before the first hook.
    Visit([](GameObject& object) { object.inScene = true; });
    UpdateActiveFlags();
    CreateComponents();
    SyncComponents();
    parent->Notify(&Component::OnChildrenChanged);
}

void GameObject::CreateComponents()
{
    // A hook may also reorder the children or take one away, and none may be missed.
    for (GameObject* child : std::vector(children))
        child->CreateComponents();
    for (std::size_t index = 0; index < components.size(); ++index)
        components[index]->Create();
}

void GameObject::RefreshActivity()
{
    const bool wasActive = activeInHierarchy;
    UpdateActiveFlags();
    if (activeInHierarchy != wasActive)
        SyncComponents();
}

void GameObject::UpdateActiveFlags()
{
    const bool active = activeSelf && parent && parent->activeInHierarchy;
    // A child's flag depends only on its own `activeSelf` and this one, so where the value is
    // unchanged, nothing below needs a visit.
    if (active != std::exchange(activeInHierarchy, active))
        for (GameObject* child : children)
            child->UpdateActiveFlags();
}

void GameObject::SyncComponents()
{
    for (std::size_t index = 0; index < components.size(); ++index)
        components[index]->SyncRunning();
    for (std::size_t index = 0; index < children.size(); ++index)
        children[index]->SyncComponents();
}

// A parent goes first, so that it can still save a child by moving it elsewhere.
void GameObject::DestroyComponents()
{
    // Set on descendants too, so Find passes over them and a later Destroy does not queue them
    // again.
    doomed = true;
    for (std::size_t index = 0; index < components.size(); ++index) {
        Component& component = *components[index];
        if (std::exchange(component.destroyed, true))
            continue;
        // With `destroyed` already set, this can only stop the component, so OnDisable comes
        // before OnDestroy. A component that was never created gets neither.
        component.SyncRunning();
        if (component.created) {
            Scene::Get().Gone(component);
            component.Run(&Component::OnDestroy);
        }
    }
    // Walks a snapshot, as hooks may change the list; the test of the parent skips a child that
    // has been moved away meanwhile.
    for (GameObject* child : std::vector(children))
        if (child->parent == this)
            child->DestroyComponents();
}

// The copy has no parent and is not in the scene, so Attach runs no hooks on it. If a component
// cannot be copied, the exception frees what was built so far.
std::unique_ptr<GameObject> GameObject::CopySubtree() const
{
    std::unique_ptr<GameObject> copy(new GameObject(*this));
    for (const auto& component : components)
        copy->Attach(component->Copy(), component->updates, component->lateUpdates);
    for (const GameObject* child : children)
        if (!child->doomed)
            child->CopySubtree().release()->Link(*copy);
    return copy;
}

void GameObject::SetLocalPosition(Vec3 position)
{
    localPosition = position;
    standing = Standing::Unknown;
    MarkWorldStale();
}

void GameObject::SetLocalRotation(Quat rotation)
{
    localRotation = rotation;
    standing = Standing::Unknown;
    MarkWorldStale();
}

void GameObject::SetLocalScale(Vec3 scale)
{
    localScale = scale;
    standing = Standing::Unknown;
    MarkWorldStale();
}

void GameObject::SetPosition(Vec3 position)
{
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quat rotation)
{
    SetLocalRotation(parent ? inverse(parent->Rotation()) * rotation : rotation);
}

[[gnu::always_inline]] inline bool GameObject::StandsAsParent() const
{
    // The comparison is exact. The rotation (-1, 0, 0, 0) turns nothing either but counts as
    // Apart, which costs a step and not correctness.
    if (standing == Standing::Unknown) [[unlikely]]
        standing = localPosition == Vec3(0) && localRotation == Quat(1, 0, 0, 0) && localScale == Vec3(1)
                       ? Standing::AsParent
                       : Standing::Apart;
    return standing == Standing::AsParent;
}

// Most objects on the way up stand where their parent does, unturned and unscaled. For a finite point without a
// negative zero, such a step gives back exactly the point it was given, so only the others are taken, from the top
// down. Should a point come out of a step otherwise, every step is taken after all.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const
{
    std::array<const GameObject*, 16> steps;
    std::size_t count = 0;
    for (const GameObject* step = this; step; step = step->parent) {
        if (step->StandsAsParent())
            continue;
        if (count == steps.size())
            return InverseThroughAll(world);
        // Steps are gathered from the bottom up and taken from the end. With this object at x = 2
        // scaled by 2, under one at x = 10, a world x of 16 becomes 6 and then 2. A seventeenth
        // such object falls back to the full walk.
        steps[count++] = step;
    }
    if (!IsPlain(world))
        return InverseThroughAll(world);
    Vec3 point = world;
    while (count > 0) {
        point = steps[--count]->InverseStep(point);
        if (!IsPlain(point))
            return InverseThroughAll(world);
    }
    return point;
}

Vec3 GameObject::InverseStep(Vec3 inParent) const
{
    // Undoes LocalMatrix in reverse: position, turn, scale. The conjugate is the inverse only for
    // a rotation of unit length.
    return Divide(conjugate(localRotation) * (inParent - localPosition), localScale, Vec3(0));
}

Vec3 GameObject::InverseThroughAll(Vec3 world) const
{
    return InverseStep(parent ? parent->InverseThroughAll(world) : world);
}

Mat4 GameObject::LocalMatrix() const
{
    const glm::mat3 turn = glm::mat3_cast(localRotation);
    return {Vec4(turn[0] * localScale.x, 0), Vec4(turn[1] * localScale.y, 0), Vec4(turn[2] * localScale.z, 0),
            Vec4(localPosition, 1)};
}

// Below a stale object all are stale, so moving one that nobody has looked at since costs nothing more. The world
// matrix and the world rotation are worked out apart, so each keeps its own mark.
void GameObject::MarkWorldStale()
{
    // Both marks must be set to stop here: reading Rotation clears one and leaves the other.
    // Reading either value refreshes the parents first, which is what keeps everything below a
    // stale object stale.
    if (worldStale && rotationStale)
        return;
    worldStale = rotationStale = true;
    for (GameObject* child : children)
        child->MarkWorldStale();
}

void GameObject::UpdateWorldMatrix() const
{
    static std::uint64_t placements = 0;
    worldMatrix = parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
    // The counter is shared by all objects and raised before use, so 0 means never worked out.
    // WorldPlacement does not refresh the matrix, so WorldMatrix has to be read before it.
    worldPlacement = ++placements;
    worldStale = false;
}

} // namespace qb
