/*
 * Checks that the camera's conversions between world, screen and clip space agree, both for a
 * camera placed by hand and for the one that the fixture sets up.
 */
#include "engine/render/Camera.h"

#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

using CameraTest = EngineTest;

MATCHER_P(IsAt, point, "")
{
    return glm::distance(arg, point) < 0.01f;
}

TEST_F(CameraTest, ScreenPixelsCountFromTheBottomLeftAndTheSizeIsHalfTheHeight)
{
    Camera& camera = Camera::Main();
    camera.GetObject().SetPosition({1, 2, 3});
    camera.GetObject().SetRotation(Yaw(0));
    camera.orthographicSize = 16;

    // Half the height is 16 units, so 960 pixels span 32 units at 30 pixels each: a point 9 units
    // right of the camera lands 270 pixels right of the centre.
    EXPECT_THAT(camera.WorldToScreenPoint({1, 2, 13}), IsAt(Vec3(270, 480, 10)));
    EXPECT_THAT(camera.WorldToScreenPoint({10, 18, 13}), IsAt(Vec3(540, 960, 10)));
    EXPECT_THAT(camera.ScreenToWorldPoint({0, 0, 5}), IsAt(Vec3(-8, -14, 8)));

    // Now 480 pixels span the 32 units, 15 to a unit, so the right edge is 32 units from the
    // centre.
    engine->screenSize.Set({960, 480});
    EXPECT_THAT(camera.WorldToScreenPoint({33, 18, 13}), IsAt(Vec3(960, 480, 10)));
}

TEST_F(CameraTest, RaysScreenPointsAndTheDrawnViewAgree)
{
    const Camera& camera = Camera::Main();
    const auto groundUnder = [](const Ray& ray) { return ray.PointAt(ray.DistanceToLevel(0).value()); };
    EXPECT_THAT(groundUnder(camera.ViewportPointToRay({0.5f, 0.5f})), IsAt(Vec3(56.569f, 0, 56.569f)));

    const Vec3 ground = groundUnder(camera.ScreenPointToRay({135, 960}));
    EXPECT_THAT(Vec2(camera.WorldToScreenPoint(ground)), IsAt(Vec2(135, 960)));
    EXPECT_THAT(Vec2(camera.View().worldToClip * Vec4(ground, 1)), IsAt(Vec2(-0.5f, 1)));
}

} // namespace
} // namespace qb
