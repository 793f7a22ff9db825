#pragma once

#include "engine/render/Gl.h"
#include "engine/render/ViewVolume.h"

namespace qb {

// The depth of the scene as the sun sees it. It covers just what the camera has in view, so shadows are equally fine
// on the screen at every zoom.
class ShadowMap {
public:
    ShadowMap(int screenWidth, int screenHeight);

    // Aims the map at the camera's view, and clears and binds it for drawing.
    void Begin(const ViewVolume& camera, Vec3 sunDirection);
    void BindTexture() const;

    const ViewVolume& View() const { return view; }
    // The size of a texel as a share of the map, and its longer side in the world.
    Vec2 Texel() const { return 1.0f / Vec2(size); }
    float WorldTexel() const { return worldTexel; }

private:
    void Aim(const ViewVolume& camera, Vec3 sunDirection);

    glm::ivec2 size;
    gl::Texture depth;
    gl::Framebuffer framebuffer;
    ViewVolume view;
    float worldTexel = 0;
};

} // namespace qb
