/*
 * Turns properties of a GameObject into pairs of a getter and a setter and starts tweens on them.
 * Each request goes through the To template, which widens the values to four numbers, and on to
 * detail::Start, which fills in a node of the global runner. The lambdas refer to the object
 * directly; that works because the object is also the owner, and a node stops calling them once
 * its owner has ended. Punches and shakes start as ordinary tweens, whose path Swinging then
 * changes.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Global.h"
#include "engine/tween/TweenRunner.h"

namespace qb::tween {
namespace {

// One of an object's three-number properties.
template <Vec3 (GameObject::*get)() const, void (GameObject::*set)(Vec3)>
struct Property {
    static Tween To(GameObject& object, Vec3 to, float seconds, Ease ease)
    {
        const auto read = [&object] { return (object.*get)(); };
        const auto write = [&object](Vec3 value) { (object.*set)(value); };
        return tween::To(object, read, write, to, seconds, ease);
    }

    // Leaves the other two numbers free for other tweens.
    static Tween AxisTo(GameObject& object, int axis, float to, float seconds, Ease ease)
    {
        const auto read = [&object, axis] { return (object.*get)()[axis]; };
        const auto write = [&object, axis](float value) {
            // Read afresh at every write: a copy kept from the start would put the other two axes
            // back and undo whatever else moves them.
            Vec3 whole = (object.*get)();
            whole[axis] = value;
            (object.*set)(whole);
        };
        return tween::To(object, read, write, to, seconds, ease);
    }
};

using WorldPosition = Property<&GameObject::Position, &GameObject::SetPosition>;
using LocalPosition = Property<&GameObject::LocalPosition, &GameObject::SetLocalPosition>;
using LocalScale = Property<&GameObject::LocalScale, &GameObject::SetLocalScale>;

// Unscoped, so that a name converts to the int with which AxisTo indexes a Vec3: X is 0 and Z is
// 2.
enum Axis { X, Y, Z };

// Takes a tween that has only just been started, since the result of Find is used without a check.
Tween Swinging(Tween tween, TweenNode::Path path, int vibrato, float elasticity)
{
    constexpr int fewestSwings = 2;
    TweenNode& node = *Global<TweenRunner>().Find(tween);
    node.path = path;
    // At 10 a second, 0.55 seconds give 5 swings, and 0.1 seconds would give 1 but are raised to
    // 2. Offset puts the first and last turning points at zero, so a single swing would have no
    // peak between them and nothing would move.
    node.swings = std::max(fewestSwings, static_cast<int>(vibrato * node.duration));
    node.elasticity = elasticity;
    return tween;
}

} // namespace

Tween detail::Start(const Scope& owner, InlineFunction<Vec4()> get, InlineFunction<void(Vec4)> set, Vec4 to,
                    float seconds)
{
    TweenNode& node = Global<TweenRunner>().Start(owner.GetToken());
    node.get = std::move(get);
    node.set = std::move(set);
    node.end = to;
    // A negative length counts as zero. Unless it is endless, such a tween shows its end value at
    // its first step after the delay.
    node.duration = std::max(seconds, 0.f);
    return TweenRunner::HandleOf(node);
}

Tween Move(Ref<GameObject> object, Vec3 to, float seconds, Ease ease)
{
    return WorldPosition::To(*object, to, seconds, ease);
}

Tween MoveY(Ref<GameObject> object, float to, float seconds, Ease ease)
{
    return WorldPosition::AxisTo(*object, Y, to, seconds, ease);
}

Tween LocalMove(Ref<GameObject> object, Vec3 to, float seconds, Ease ease)
{
    return LocalPosition::To(*object, to, seconds, ease);
}

Tween LocalMoveX(Ref<GameObject> object, float to, float seconds, Ease ease)
{
    return LocalPosition::AxisTo(*object, X, to, seconds, ease);
}

Tween LocalMoveY(Ref<GameObject> object, float to, float seconds, Ease ease)
{
    return LocalPosition::AxisTo(*object, Y, to, seconds, ease);
}

Tween Scale(Ref<GameObject> object, float to, float seconds, Ease ease)
{
    // All three axes get the same number: an object scaled (1, 2, 1) that goes to 3 ends at (3, 3,
    // 3), not in its old proportions.
    return LocalScale::To(*object, Vec3(to), seconds, ease);
}

Tween Scale(Ref<GameObject> object, Vec3 to, float seconds, Ease ease)
{
    return LocalScale::To(*object, to, seconds, ease);
}

Tween ScaleX(Ref<GameObject> object, float to, float seconds, Ease ease)
{
    return LocalScale::AxisTo(*object, X, to, seconds, ease);
}

Tween ScaleY(Ref<GameObject> object, float to, float seconds, Ease ease)
{
    return LocalScale::AxisTo(*object, Y, to, seconds, ease);
}

Tween ScaleZ(Ref<GameObject> object, float to, float seconds, Ease ease)
{
    return LocalScale::AxisTo(*object, Z, to, seconds, ease);
}

Tween Rotate(Ref<GameObject> object, Vec3 degrees, float seconds, Ease ease)
{
    // The node reads this once, when it begins, and counts every later value from there. From 0 to
    // 720 with a linear ease, the halfway write is therefore 360, however EulerAngles would report
    // that rotation.
    const auto read = [object = &*object] { return EulerAngles(object->LocalRotation()); };
    const auto write = [object = &*object](Vec3 angles) { object->SetLocalRotation(Euler(angles)); };
    return To(*object, read, write, degrees, seconds, ease);
}

Tween PunchPosition(Ref<GameObject> object, Vec3 punch, float seconds, int vibrato, float elasticity)
{
    // The punch becomes the node's end value, which this path takes as an offset from the start,
    // not as a place to go to. The ease is linear because Offset already smooths each swing, and
    // another ease would make the swings uneven in length.
    return Swinging(LocalMove(object, punch, seconds, Ease::Linear), TweenNode::Path::Punch, vibrato, elasticity);
}

Tween PunchScale(Ref<GameObject> object, Vec3 punch, float seconds, int vibrato, float elasticity)
{
    return Swinging(Scale(object, punch, seconds, Ease::Linear), TweenNode::Path::Punch, vibrato, elasticity);
}

Tween ShakeScale(Ref<GameObject> object, float strength, float seconds, int vibrato)
{
    // Offset uses the elasticity only for punches, so the 1 has no effect here.
    return Swinging(Scale(object, strength, seconds, Ease::Linear), TweenNode::Path::Shake, vibrato, 1);
}

} // namespace qb::tween
