/*
 * Starts tweens on the fields and accessors of UI components and the camera, by way of the To
 * template. FieldTo writes a member directly, RectTo goes through a getter and a setter, and
 * AnchorAxisTo changes one coordinate of a position. The component is passed as the owner, so the
 * references that the lambdas hold are not used after it has ended.
 */
#include "engine/tween/UiTweens.h"

namespace qb::tween {
namespace {

// The field must belong to the owner, or to something that lives at least as long.
template <class T>
Tween FieldTo(const Component& owner, T& field, T to, float seconds, Ease ease)
{
    // Returns a copy, and To takes the type of the end value from this return type.
    const auto read = [&field] { return field; };
    const auto write = [&field](T value) { field = value; };
    return To(owner, read, write, to, seconds, ease);
}

template <auto get, auto set, class T>
Tween RectTo(RectTransform& rect, T to, float seconds, Ease ease)
{
    const auto read = [&rect] { return (rect.*get)(); };
    const auto write = [&rect](T value) { (rect.*set)(value); };
    return To(rect, read, write, to, seconds, ease);
}

Tween AnchorAxisTo(RectTransform& rect, int axis, float to, float seconds, Ease ease)
{
    const auto read = [&rect, axis] { return rect.AnchoredPosition()[axis]; };
    const auto write = [&rect, axis](float value) {
        // Fetching the present position lets X and Y tweens share a rect. From (10, 20), with X
        // going to 50 and Y to 0, both linear and halfway, the first writes (30, 20) and the
        // second (30, 10).
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return To(rect, read, write, to, seconds, ease);
}

} // namespace

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds, Ease ease)
{
    return FieldTo(*group, group->alpha, alpha, seconds, ease);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds, Ease ease)
{
    return FieldTo(*graphic, graphic->color.a, alpha, seconds, ease);
}

Tween Tint(Ref<Graphic> graphic, Color to, float seconds, Ease ease)
{
    // Writes alpha along with the other channels, so if a Fade runs on the same graphic, whichever
    // is stepped later in the frame decides the alpha.
    return FieldTo(*graphic, graphic->color, to, seconds, ease);
}

Tween Fill(Ref<Image> image, float amount, float seconds, Ease ease)
{
    return FieldTo(*image, image->fillAmount, amount, seconds, ease);
}

Tween AnchorPos(Ref<RectTransform> rect, Vec2 to, float seconds, Ease ease)
{
    return RectTo<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(*rect, to, seconds, ease);
}

Tween AnchorPosX(Ref<RectTransform> rect, float to, float seconds, Ease ease)
{
    return AnchorAxisTo(*rect, 0, to, seconds, ease);
}

Tween AnchorPosY(Ref<RectTransform> rect, float to, float seconds, Ease ease)
{
    return AnchorAxisTo(*rect, 1, to, seconds, ease);
}

Tween Shift(Ref<RectTransform> rect, Vec2 to, float seconds, Ease ease)
{
    return RectTo<&RectTransform::Shift, &RectTransform::SetShift>(*rect, to, seconds, ease);
}

Tween Size(Ref<RectTransform> rect, Vec2 to, float seconds, Ease ease)
{
    return RectTo<&RectTransform::Size, &RectTransform::SetSize>(*rect, to, seconds, ease);
}

Tween Width(Ref<RectTransform> rect, float to, float seconds, Ease ease)
{
    // The width has accessors of its own, so this needs no reading and replacing of a whole Vec2.
    return RectTo<&RectTransform::Width, &RectTransform::SetWidth>(*rect, to, seconds, ease);
}

Tween OrthoSize(Ref<Camera> camera, float to, float seconds, Ease ease)
{
    return FieldTo(*camera, camera->orthographicSize, to, seconds, ease);
}

} // namespace qb::tween
