#pragma once

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

// The functions that start tweens. What moves is also the tween's owner. UiTweens.h has those for the UI.
//
//     pulse = tween::Scale(badge, 1.05f, 0.2f, Ease::InQuad).Yoyo(4).OnComplete([this] { ... });
namespace qb::tween {

constexpr Ease defaultEase = Ease::OutQuad;

// Any property, by a getter and a setter that are called only while the owner lives.
template <class Get, class Set>
Tween To(const Scope& owner, Get get, Set set, std::invoke_result_t<Get> to, float seconds, Ease ease = defaultEase);

// Hands `set` a float, vector or colour that goes from one value to another.
template <class T, class Set>
Tween Value(const Scope& owner, T from, std::type_identity_t<T> to, float seconds, Set set)
{
    const auto get = [from] { return from; };
    return To(owner, get, std::move(set), to, seconds);
}

// In world space.
Tween Move(Ref<GameObject> object, Vec3 to, float seconds, Ease ease = defaultEase);
Tween MoveY(Ref<GameObject> object, float to, float seconds, Ease ease = defaultEase);

Tween LocalMove(Ref<GameObject> object, Vec3 to, float seconds, Ease ease = defaultEase);
Tween LocalMoveX(Ref<GameObject> object, float to, float seconds, Ease ease = defaultEase);
Tween LocalMoveY(Ref<GameObject> object, float to, float seconds, Ease ease = defaultEase);

Tween Scale(Ref<GameObject> object, float to, float seconds, Ease ease = defaultEase);
Tween Scale(Ref<GameObject> object, Vec3 to, float seconds, Ease ease = defaultEase);
Tween ScaleX(Ref<GameObject> object, float to, float seconds, Ease ease = defaultEase);
Tween ScaleY(Ref<GameObject> object, float to, float seconds, Ease ease = defaultEase);
Tween ScaleZ(Ref<GameObject> object, float to, float seconds, Ease ease = defaultEase);

// To local Euler angles, from the present ones between -180 and 180. It takes no short cut: 720 is two whole turns.
Tween Rotate(Ref<GameObject> object, Vec3 degrees, float seconds, Ease ease = defaultEase);

// Springs out by `punch` and settles where it began. `vibrato` is the swings in a second, and `elasticity`, from 0
// to 1, how far it swings to the other side.
Tween PunchPosition(Ref<GameObject> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<GameObject> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
// Wobbles unevenly by up to `strength`, fading out.
Tween ShakeScale(Ref<GameObject> object, float strength, float seconds, int vibrato = 10);

namespace detail {

// Every property is tweened as four numbers.
inline Vec4 Widen(float value)
{
    return {value, 0, 0, 0};
}
inline Vec4 Widen(Vec2 value)
{
    return {value, 0, 0};
}
inline Vec4 Widen(Vec3 value)
{
    return {value, 0};
}
inline Vec4 Widen(Color value)
{
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T Narrow(Vec4 value)
{
    if constexpr (std::is_same_v<T, float>)
        return value.x;
    else if constexpr (std::is_same_v<T, Color>)
        return {value.x, value.y, value.z, value.w};
    else
        return T(value);
}

Tween Start(const Scope& owner, InlineFunction<Vec4()> get, InlineFunction<void(Vec4)> set, Vec4 to, float seconds);

} // namespace detail

template <class Get, class Set>
Tween To(const Scope& owner, Get get, Set set, std::invoke_result_t<Get> to, float seconds, Ease ease)
{
    auto wideGet = [get = std::move(get)] { return detail::Widen(get()); };
    auto wideSet = [set = std::move(set)](Vec4 value) { set(detail::Narrow<decltype(to)>(value)); };
    return detail::Start(owner, std::move(wideGet), std::move(wideSet), detail::Widen(to), seconds).WithEase(ease);
}

} // namespace qb::tween
