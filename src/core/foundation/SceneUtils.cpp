#include "core/foundation/SceneUtils.h"

#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"

namespace qb::Utils {
namespace {

struct Coordinates {
    Vec3 Over(Vec3 rest) const { return {x.value_or(rest.x), y.value_or(rest.y), z.value_or(rest.z)}; }

    std::optional<float> x, y, z;
};

void SetWorld(GameObject& object, Coordinates to)
{
    object.SetPosition(to.Over(object.Position()));
}

void SetLocal(GameObject& object, Coordinates to)
{
    object.SetLocalPosition(to.Over(object.LocalPosition()));
}

void AddWorld(GameObject& object, Coordinates by)
{
    object.SetPosition(object.Position() + by.Over(Vec3(0)));
}

void AddLocal(GameObject& object, Coordinates by)
{
    object.SetLocalPosition(object.LocalPosition() + by.Over(Vec3(0)));
}

} // namespace

void DestroyChildren(GameObject& transform)
{
    for (int index = transform.ChildCount() - 1; index >= 0; --index)
        transform.Child(index).Destroy();
}

void AddAnchoredPositionY(RectTransform& rectangle, float Y)
{
    rectangle.SetAnchoredPosition(rectangle.AnchoredPosition() + Vec2(0, Y));
}

void SetLayerRecursively(GameObject& transform, int layer)
{
    transform.Visit([layer](GameObject& object) { object.layer = layer; });
    // Rays of one layer look only at the colliders filed under it.
    for (Collider* collider : transform.GetComponentsInChildren<Collider>())
        collider->FollowLayer();
}

void SetPostion(GameObject& transform, float X, std::optional<float> Y, std::optional<float> Z)
{
    SetWorld(transform, {X, Y, Z});
}

void SetPostionY(GameObject& transform, float Y, std::optional<float> Z)
{
    SetWorld(transform, {.y = Y, .z = Z});
}

void SetPostionZ(GameObject& transform, float Z)
{
    SetWorld(transform, {.z = Z});
}

void SetPostionXZ(GameObject& transform, float X, float Z)
{
    SetWorld(transform, {.x = X, .z = Z});
}

void SetLocalPostion(GameObject& transform, float X, std::optional<float> Y, std::optional<float> Z)
{
    SetLocal(transform, {X, Y, Z});
}

void SetLocalPostionY(GameObject& transform, float Y, std::optional<float> Z)
{
    SetLocal(transform, {.y = Y, .z = Z});
}

void SetLocalPostionZ(GameObject& transform, float Z)
{
    SetLocal(transform, {.z = Z});
}

void SetLocalPostionXZ(GameObject& transform, float X, float Z)
{
    SetLocal(transform, {.x = X, .z = Z});
}

void AddPostion(GameObject& transform, float X, std::optional<float> Y, std::optional<float> Z)
{
    AddWorld(transform, {X, Y, Z});
}

void AddPostionY(GameObject& transform, float Y, std::optional<float> Z)
{
    AddWorld(transform, {.y = Y, .z = Z});
}

void AddPostionZ(GameObject& transform, float Z)
{
    AddWorld(transform, {.z = Z});
}

void AddPostionXZ(GameObject& transform, float X, float Z)
{
    AddWorld(transform, {.x = X, .z = Z});
}

void AddLocalPostion(GameObject& transform, float X, std::optional<float> Y, std::optional<float> Z)
{
    AddLocal(transform, {X, Y, Z});
}

void AddLocalPostionY(GameObject& transform, float Y, std::optional<float> Z)
{
    AddLocal(transform, {.y = Y, .z = Z});
}

void AddLocalPostionZ(GameObject& transform, float Z)
{
    AddLocal(transform, {.z = Z});
}

void AddLocalPostionXZ(GameObject& transform, float X, float Z)
{
    AddLocal(transform, {.x = X, .z = Z});
}

} // namespace qb::Utils
