#pragma once

#include "engine/scene/Prefab.h"

#include <optional>

namespace qb {
class RectTransform;
}

// Helpers for scene objects.
namespace qb::Utils {

// The last child goes first.
void DestroyChildren(GameObject& transform);
void SetLayerRecursively(GameObject& transform, int layer);
void AddAnchoredPositionY(RectTransform& rectangle, float Y);

// Clones `target` under `parent`, and answers the clone's T, or null when it has none.
template <class T>
T* Instantiate(const GameObject& target, GameObject* parent, bool worldSpace)
{
    return qb::Instantiate(target, parent, worldSpace ? Keep::World : Keep::Local).GetComponent<T>();
}

template <class T>
T* Instantiate(const Prefab& target, GameObject* parent, bool worldSpace)
{
    GameObject& clone = qb::Instantiate(target, worldSpace ? nullptr : parent);
    if (worldSpace)
        clone.SetParent(parent, Keep::World);
    return clone.GetComponent<T>();
}

// Each of these sets, or adds to, the coordinates that its parameters name and leaves the others. Those called Local
// act on the position relative to the parent.
void SetPostion(GameObject& transform, float X, std::optional<float> Y = {}, std::optional<float> Z = {});
void SetPostionY(GameObject& transform, float Y, std::optional<float> Z = {});
void SetPostionZ(GameObject& transform, float Z);
void SetPostionXZ(GameObject& transform, float X, float Z);

void SetLocalPostion(GameObject& transform, float X, std::optional<float> Y = {}, std::optional<float> Z = {});
void SetLocalPostionY(GameObject& transform, float Y, std::optional<float> Z = {});
void SetLocalPostionZ(GameObject& transform, float Z);
void SetLocalPostionXZ(GameObject& transform, float X, float Z);

void AddPostion(GameObject& transform, float X, std::optional<float> Y = {}, std::optional<float> Z = {});
void AddPostionY(GameObject& transform, float Y, std::optional<float> Z = {});
void AddPostionZ(GameObject& transform, float Z);
void AddPostionXZ(GameObject& transform, float X, float Z);

void AddLocalPostion(GameObject& transform, float X, std::optional<float> Y = {}, std::optional<float> Z = {});
void AddLocalPostionY(GameObject& transform, float Y, std::optional<float> Z = {});
void AddLocalPostionZ(GameObject& transform, float Z);
void AddLocalPostionXZ(GameObject& transform, float X, float Z);

} // namespace qb::Utils
