/*
 * Moves the material's texture offset each frame by speed times elapsed seconds and folds it back
 * once it passes a whole period. The later methods use the renderer unchecked, relying on the
 * component having disabled itself when there is none.
 */
#include "logistics/views/UVAnimation.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace qb {
namespace {

// Whole periods make no difference to the picture, and would cost precision.
float Wrapped(float offset)
{
    // fmod keeps the sign, so 1.25 becomes 0.25 and -1.25 becomes -0.25.
    return std::abs(offset) > 1 ? std::fmod(offset, 1.f) : offset;
}

} // namespace

void UVAnimation::OnCreate()
{
    _renderer = GetObject().GetComponent<MeshRenderer>();
    if (_renderer)
        _renderer->material.tint = matDefaultColor;
    else
        SetEnabled(false);
}

void UVAnimation::OnStart()
{
    _renderer->material.textureOffset = uvDefaultOffset;
    _renderer->material.textureTiling = uvDefaultTiling;
    lastRealTime = Time::RealSinceStartup();
}

void UVAnimation::Update()
{
    float seconds = Time::Delta();
    if (!pauseTimer) {
        const double now = Time::RealSinceStartup();
        // The exchange stores the new reading while returning the old one. Subtracting in double
        // before narrowing keeps small steps exact even after a long uptime.
        seconds = static_cast<float>(now - std::exchange(lastRealTime, now));
    }
    Vec2& offset = _renderer->material.textureOffset;
    offset += uvOffsetSpeed * seconds;
    offset = {Wrapped(offset.x), Wrapped(offset.y)};
}

} // namespace qb
