#pragma once

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// Tweens for the UI's components and the camera. The component is the tween's owner.
namespace qb::tween {

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds, Ease ease = defaultEase);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds, Ease ease = defaultEase);
Tween Tint(Ref<Graphic> graphic, Color to, float seconds, Ease ease = defaultEase);
Tween Fill(Ref<Image> image, float amount, float seconds, Ease ease = defaultEase);

Tween AnchorPos(Ref<RectTransform> rect, Vec2 to, float seconds, Ease ease = defaultEase);
Tween AnchorPosX(Ref<RectTransform> rect, float to, float seconds, Ease ease = defaultEase);
Tween AnchorPosY(Ref<RectTransform> rect, float to, float seconds, Ease ease = defaultEase);
// To a distance from its place in the layout, wherever that comes to be meanwhile.
Tween Shift(Ref<RectTransform> rect, Vec2 to, float seconds, Ease ease = defaultEase);
Tween Size(Ref<RectTransform> rect, Vec2 to, float seconds, Ease ease = defaultEase);
Tween Width(Ref<RectTransform> rect, float to, float seconds, Ease ease = defaultEase);

Tween OrthoSize(Ref<Camera> camera, float to, float seconds, Ease ease = defaultEase);

} // namespace qb::tween
