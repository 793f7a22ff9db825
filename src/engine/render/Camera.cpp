/*
 * Converts between world space and screen pixels for an orthographic camera, and builds the matrix
 * for drawing. The conversions share PixelsPerUnit and the pose of the camera's object, so that
 * picking and drawing agree.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"

#include <glm/gtc/matrix_transform.hpp>

namespace qb {
namespace {

constexpr float leastSize = 1e-3f;

struct MainCamera {
    Ref<Camera> camera;
};

Vec2 ScreenSize()
{
    // At least one pixel each way, because View and ScreenToWorldPoint divide by a scale that
    // comes from this.
    return glm::max(Engine::Get().screenSize.Get(), 1);
}

} // namespace

Camera& Camera::Main()
{
    Ref<Camera>& main = Global<MainCamera>().camera;
    if (!main) {
        Node node = Node("Main Camera").Tag("MainCamera").At({0, 80, 0}).Rotated({45, 45, 0}).With<Camera>();
        main = Instantiate(std::move(node)).Get<Camera>();
    }
    return *main;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    // The conjugate of a unit quaternion is its inverse, so this turns a world offset into the
    // camera's axes.
    const Vec3 local = glm::conjugate(GetObject().Rotation()) * (world - GetObject().Position());
    return {Vec2(local) * PixelsPerUnit() + ScreenSize() * 0.5f, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const
{
    const Vec3 local((Vec2(screen) - ScreenSize() * 0.5f) / PixelsPerUnit(), screen.z);
    return GetObject().Position() + GetObject().Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const
{
    return {ScreenToWorldPoint({screen, nearPlane}), GetObject().Forward()};
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const
{
    return ScreenPointToRay(viewport * ScreenSize());
}

float Camera::PixelsPerUnit() const
{
    // The view is twice orthographicSize high: 720 pixels at size 32 give 720 / 64 = 11.25.
    return ScreenSize().y / (2 * std::max(orthographicSize, leastSize));
}

ViewVolume Camera::View() const
{
    const GameObject& eye = GetObject();
    const Vec2 half = ScreenSize() * 0.5f / PixelsPerUnit();
    // The product moves first and turns second.
    const Mat4 worldToEye = glm::translate(glm::mat4_cast(glm::conjugate(eye.Rotation())), -eye.Position());
    return {glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * worldToEye, eye.Forward()};
}

} // namespace qb
