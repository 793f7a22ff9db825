/*
 * Moves a camera in several independent ways: following the player, drifting, or panning with a
 * dragging finger. The helpers at the top turn touches and screen points into distances and world
 * positions, and the components build on them frame by frame. A drag component stores its starting
 * values in the frame where the finger comes down and measures later frames against them. Several
 * write the position of the same main camera, so running them together mixes their moves.
 */
#include "logistics/views/tryouts/TryoutCameras.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace qb {
namespace {

GameObject& MainCamera()
{
    return Camera::Main().GetObject();
}

// The first finger, for as long as it is down.
const Touch* HeldTouch()
{
    const auto touches = Input::Touches();
    return touches.empty() || touches.front().IsLifted() ? nullptr : &touches.front();
}

// The wheel arrives as a pinch: this is above 0 while the fingers spread.
float WheelAxis()
{
    const auto touches = Input::Touches();
    if (touches.size() < 2)
        return 0;
    // Taking both deltas back out gives the span of the frame before. If the fingers are now 100
    // apart and the second has just moved 10 outwards, the result is 100 - 90 = 10.
    const Vec2 span = touches[1].position - touches[0].position;
    return length(span) - length(span - touches[1].delta + touches[0].delta);
}

// The origin when there is nothing there.
Vec3 PointUnder(Vec2 screen, const RayFilter& filter = {})
{
    const auto hit = Physics::Raycast(Camera::Main().ScreenPointToRay(screen), filter);
    return hit ? hit->point : Vec3(0);
}

Vec3 WorldStep(Vec2 from, Vec2 to, float depth)
{
    // Both points are taken at the same depth, so the difference is a step within one plane facing
    // the camera.
    return Camera::Main().ScreenToWorldPoint({to, depth}) - Camera::Main().ScreenToWorldPoint({from, depth});
}

} // namespace

void CameraMove::OnStart()
{
    m_transsform = GetObject();
    m_player = Scene::Get().Root().At("Player");
}

void CameraMove::Update()
{
    Zoom();
    if (m_player) {
        Follow();
        StayInSight();
    }
}

void CameraMove::Zoom()
{
    // A reference, so the steps below change the camera at once. The limits are tested before the
    // step: a size of 20 still grows to 20.5, and a size of 1 still shrinks to 0.5.
    float& size = Camera::Main().orthographicSize;
    if (const float wheel = WheelAxis(); wheel < 0) {
        fieldOfView += fieldOfView <= maxSuo ? 2.f : 0.f;
        size += size <= maxSD ? 0.5f : 0.f;
    } else if (wheel > 0) {
        fieldOfView -= fieldOfView >= minSuo ? 2.f : 0.f;
        size -= size >= minSD ? 0.5f : 0.f;
    }
}

void CameraMove::Follow()
{
    GameObject& self = *m_transsform;
    const Vec3 player = m_player->Position();
    // The clamp keeps a long frame from overshooting: 5 * 0.3 s would be 1.5, and becomes 1.
    const float t = std::clamp(m_smooth * Time::Delta(), 0.f, 1.f);
    const float ownYaw = EulerAngles(self.Rotation()).y;
    // The remainder takes the short way round: from 350 to 10 degrees the difference of -340
    // becomes 20, so the camera does not swing back through a whole circle.
    const float yaw = ownYaw + std::remainder(EulerAngles(m_player->Rotation()).y - ownYaw, 360.f) * t;

    Vec3 target = player - Yaw(yaw) * axis::forward * m_distanceAway;
    target.y = glm::mix(self.Position().y, player.y + m_distanceUp, t);
    // The weight reaches 1 once Time::Now() does. From then on the target is taken outright, and
    // the smoothing comes from the yaw and the height alone.
    self.SetPosition(mix(self.Position(), target, std::min(static_cast<float>(Time::Now()), 1.f)));
    // Uses the position just set, so it has to come after it.
    self.SetRotation(LookRotation(player - self.Position()));
}

void CameraMove::StayInSight()
{
    const Vec3 player = m_player->Position();
    // Corrects the place that Follow chose, so it must run after it. The line starts one unit
    // above the player's position; an obstacle nearer than m_distanceAway pulls the camera in to
    // the point of the hit.
    const auto hit = Physics::Linecast(player + axis::up, m_transsform->Position());
    if (hit && hit->object->tag != "MainCamera" && distance(hit->point, player) < m_distanceAway)
        m_transsform->SetPosition(hit->point);
}

bool MainCamera2::IsTouchDown()
{
    const auto touches = Input::Touches();
    return !touches.empty() && touches.front().phase == TouchPhase::Began;
}

bool MainCamera2::IsTouchUp()
{
    const auto touches = Input::Touches();
    return !touches.empty() && touches.front().IsLifted();
}

bool MainCamera2::IsTouchMove()
{
    const auto touches = Input::Touches();
    return !touches.empty() && touches.front().phase == TouchPhase::Moved;
}

bool MainCamera2::IsTouching()
{
    return !Input::Touches().empty();
}

Vec3 MainCamera2::TouchPos()
{
    const auto touches = Input::Touches();
    return touches.empty() ? Vec3(0) : PointUnder(touches.front().position, {.maxDistance = 512});
}

void MainCamera2::LateUpdate()
{
    if (!HeldTouch())
        return;
    const Vec3 point = TouchPos();
    // In this frame startPos equals point, so the move below is zero and nothing is left over from
    // an earlier drag.
    if (IsTouchDown()) {
        startPos = point;
        const GameObject& camera = MainCamera();
        if (const auto ahead = Physics::Raycast({camera.Position(), camera.Forward()}, {.maxDistance = 512}))
            pos = ahead->point;
        dir = camera.Position();
        Log::Info("startPosition({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
    }
    // The factor drops the height. If the picked point goes from x 2 to x 3, the camera goes 1
    // towards negative x, against the finger.
    MainCamera().SetPosition(MainCamera().Position() + (startPos - point) * Vec3(1, 0, 1));
    startPos = point;
    Log::Info("endPosition({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

void MainCamera3::Update()
{
    MainCamera().SetPosition(MainCamera().Position() + MainCamera().Right() * Time::Delta());
}

void MainCamera5::Update()
{
    const Touch* touch = HeldTouch();
    if (!touch)
        return;
    if (touch->phase == TouchPhase::Began) {
        hit_position = touch->position;
        camera_position = GetObject().Position();
    }
    current_position = touch->position;
    // Measured from the start of the drag and not from the last frame, so no error builds up. The
    // camera's height at that moment serves as the depth.
    GetObject().SetPosition(camera_position - WorldStep(hit_position, current_position, camera_position.y));
}

Vec3 MainCamera6::getWorldPoint(Vec2 screen)
{
    return PointUnder(screen);
}

void MainCamera6::Update()
{
    const Touch* touch = HeldTouch();
    if (!touch)
        return;
    if (touch->phase == TouchPhase::Began) {
        cameraStartPoint = MainCamera().Position();
    } else {
        cameraStartPoint = MainCamera().Position() - (getWorldPoint(touch->position) - worldStartPoint);
        MainCamera().SetPosition(cameraStartPoint);
    }
    // Picked again after the camera has moved. With the point from before the move, the next frame
    // would take the camera's own step for a drag.
    worldStartPoint = getWorldPoint(touch->position);
}

void Test1::OnStart()
{
    mainCamera = MainCamera();
}

void Test1::Update()
{
    const Touch* touch = HeldTouch();
    if (!touch || !mainCamera)
        return;
    if (touch->phase == TouchPhase::Began)
        latPostion = touch->position;
    if (touch->phase != TouchPhase::Moved)
        return;
    GameObject& camera = *mainCamera;
    // The component's own object sets the plane of the drag, by its distance from the camera along
    // z.
    const float depth = std::abs(GetObject().Position().z - camera.Position().z);
    startPos = Camera::Main().ScreenToWorldPoint({latPostion, depth});
    endPos = Camera::Main().ScreenToWorldPoint({touch->position, depth});
    // Negative, so the scene follows the finger: a drag of 2 units moves the camera 6 the other
    // way.
    const Vec3 step = camera.Rotation() * ((endPos - startPos) * -3.f);
    // Clamped per axis, so a camera that stands outside the box jumps to its edge with the first
    // drag: x 20 becomes 30.
    camera.SetPosition(clamp(camera.Position() + step, Vec3(30, 15, -50), Vec3(160, 50, 120)));
    latPostion = touch->position;
}

} // namespace qb
