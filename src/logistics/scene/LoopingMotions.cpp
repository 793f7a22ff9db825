/*
 * Runs endless motions, two as looping tweens set up in OnStart and two as a step in each Update.
 */
#include "logistics/scene/LoopingMotions.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace qb {

void FadeInOut::OnStart()
{
    const auto fadeTo = [this](float to) {
        return tween::To(
            *img, [img = img] { return img->color.a; }, [img = img](float alpha) { img->color.a = alpha; }, to,
            duration / 2, Ease::Linear);
    };
    Sequence(*this).Append(fadeTo(endValue)).Append(fadeTo(startValue)).Loop();
}

void RotateAuto::OnStart()
{
    if (!trans)
        trans = GetObject();
    tween::Rotate(trans, {0, 0, endValue}, duration / 2, Ease::Linear).OwnedBy(*this).Loop();
}

void Rotate::OnStart()
{
    angle = EulerAngles(GetObject().Rotation());
}

void Rotate::Update()
{
    constexpr float degreesPerSecond = 100;
    // Wrapped at 360 so that the angle stays small and precise however long it spins: 359 plus 2
    // becomes 1.
    angle.y = std::fmod(angle.y + degreesPerSecond * Time::Delta(), 360.f);
    GetObject().SetRotation(Euler(angle));
}

void DistanceScaling::OnStart()
{
    initialSize = renderObject->Get<MeshRenderer>().material.lineSize;
}

void DistanceScaling::Update()
{
    const float dist = distance(GetObject().Position(), renderObject->Position());
    // With minDistance 10, maxDistance 100 and scalingAmount 2, a distance of 9 adds nothing, 50
    // adds 1 and 200 adds 4, since there is no upper limit.
    const float normalizedDistance = dist < minDistance ? 0 : dist / maxDistance;
    renderObject->Get<MeshRenderer>().material.lineSize = initialSize + scalingAmount * normalizedDistance;
}

} // namespace qb
