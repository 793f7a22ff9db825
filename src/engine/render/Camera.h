#pragma once

#include "engine/physics/Ray.h"
#include "engine/render/ViewVolume.h"
#include "engine/scene/Component.h"

namespace qb {

// An orthographic view along its object's forward axis, over the whole screen. Screen points are pixels from the
// bottom left; their z is the distance in front of the camera.
class Camera : public Component {
public:
    static constexpr float nearPlane = 0.3f;
    static constexpr float farPlane = 1000;

    // The camera that is drawn from. It is made on first use, at the top of the scene, and outlasts every view: 80
    // units above the origin, pitched and yawed by 45 degrees.
    static Camera& Main();

    // Half the height of the view, in world units.
    float orthographicSize = 32;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;
    // The same for a point given as a share of the screen, (0.5, 0.5) being its centre.
    Ray ViewportPointToRay(Vec2 viewport) const;
    // The length on the screen of one world unit that lies across the view.
    float PixelsPerUnit() const;

    ViewVolume View() const;
};

} // namespace qb
