#include "engine/render/ShadowMap.h"

#include "engine/render/Bounds.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace qb {
namespace {

constexpr int texelsPerPixel = 2;
// The largest texture that every OpenGL ES 3.0 card has.
constexpr int largestSide = 2048;
// Shadows fall on what lies between these heights, from things up to `casterReach` nearer the sun.
constexpr float lowestReceiver = -1;
constexpr float highestReceiver = 14;
constexpr float casterReach = 60;
// For a camera that looks nearly level, the view is followed no farther than at this slope.
constexpr float leastDescent = 0.1f;
// The covered area grows in steps of this factor, so that the edges of shadows hold still through most of a zoom.
constexpr float growthStep = 1.1f;

// Turned so that the ground in view, a long rectangle on a portrait screen, lies along the map.
Mat4 WorldToSun(Vec3 sunDirection, Vec3 cameraForward)
{
    Vec3 up(cameraForward.x, 0, cameraForward.z);
    if (glm::length(glm::cross(up, sunDirection)) < 0.01f)
        up = {0, 0, 1};
    return glm::lookAtLH(Vec3(0), sunDirection, up);
}

Bounds ReceiversInView(const ViewVolume& camera, const Mat4& worldToSun)
{
    const Mat4 clipToWorld = glm::inverse(camera.worldToClip);
    const float descent = std::max(-camera.forward.y, leastDescent);
    Bounds bounds;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 origin = clipToWorld * Vec4(corner, -1, 1);
        for (const float height : {lowestReceiver, highestReceiver})
            bounds.Include(worldToSun * Vec4(origin + camera.forward * ((origin.y - height) / descent), 1));
    }
    return bounds;
}

} // namespace

ShadowMap::ShadowMap(int screenWidth, int screenHeight)
    : size(glm::min(glm::ivec2(screenWidth, screenHeight) * texelsPerPixel, largestSide))
{
    BindTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
}

void ShadowMap::Begin(const ViewVolume& camera, Vec3 sunDirection)
{
    Aim(camera, sunDirection);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size.x, size.y);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindTexture() const
{
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, depth.Id());
}

void ShadowMap::Aim(const ViewVolume& camera, Vec3 sunDirection)
{
    const Mat4 worldToSun = WorldToSun(sunDirection, camera.forward);
    const Bounds bounds = ReceiversInView(camera, worldToSun);

    const Vec2 steps = glm::ceil(glm::log(Vec2(bounds.Size())) / std::log(growthStep));
    const Vec2 extent = glm::pow(Vec2(growthStep), steps);
    // Moving by whole texels keeps the edges of shadows from crawling as the camera pans.
    const Vec2 texel = extent / Vec2(size);
    const Vec2 low = glm::round(Vec2(bounds.Centre()) / texel) * texel - extent * 0.5f;
    const Vec2 high = low + extent;

    view = {glm::orthoLH_NO(low.x, high.x, low.y, high.y, bounds.min.z - casterReach, bounds.max.z) * worldToSun,
            sunDirection};
    worldTexel = std::max(texel.x, texel.y);
}

} // namespace qb
