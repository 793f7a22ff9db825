#pragma once

#include "engine/scene/GameObject.h"

// Small motions that a template can give an object. Each runs from its first frame until the object goes.
namespace qb {

class Image;

// Fades an image to `endValue` and back to `startValue`, once in each `duration`.
class FadeInOut : public Component {
public:
    FadeInOut(Ref<Image> img, float startValue, float endValue, float duration)
        : img(img), startValue(startValue), endValue(endValue), duration(duration)
    {
    }

private:
    void OnStart() override;

    Ref<Image> img;
    float startValue;
    float endValue;
    float duration;
};

// Turns an object, its own unless another is given, about z to `endValue` degrees, twice in each `duration`.
class RotateAuto : public Component {
public:
    RotateAuto(float endValue, float duration, Ref<GameObject> trans = {})
        : trans(trans), endValue(endValue), duration(duration)
    {
    }

private:
    void OnStart() override;

    Ref<GameObject> trans;
    float endValue;
    float duration;
};

// Spins its object about the vertical axis.
class Rotate : public Component {
public:
    void OnStart() override;
    void Update() override;

private:
    Vec3 angle{0};
};

// Widens the lines of another object's pattern as that object gets further away: not at all within `minDistance`, and
// by `scalingAmount` for each `maxDistance`.
class DistanceScaling : public Component {
public:
    DistanceScaling(Ref<GameObject> renderObject, float minDistance, float maxDistance, float scalingAmount)
        : renderObject(renderObject), minDistance(minDistance), maxDistance(maxDistance), scalingAmount(scalingAmount)
    {
    }

    void OnStart() override;
    void Update() override;

private:
    Ref<GameObject> renderObject;
    float minDistance;
    float maxDistance;
    float scalingAmount;
    float initialSize = 0;
};

// Marks an object whose children are the points of a path.
class TransformPath : public Copyable<TransformPath> {};

} // namespace qb
