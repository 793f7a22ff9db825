#pragma once

#include "engine/scene/GameObject.h"

// Behaviours for trying out ways of moving the camera. No scene of the game carries them: Map has its own.
namespace qb {

// Keeps its object behind and above the scene object named "Player", and zooms with the wheel.
class CameraMove : public Component {
public:
    float m_distanceAway = 4.5f;
    float m_distanceUp = 1.5f;
    float m_smooth = 5;
    // The limits of the field of view, which only a perspective camera would use, and of the orthographic size.
    float maxSuo = 100;
    float minSuo = 2;
    float maxSD = 20;
    float minSD = 1;
    float fieldOfView = 60;

private:
    void OnStart() override;
    void Update() override;
    void Zoom();
    void Follow();
    void StayInSight();

    Ref<GameObject> m_player;
    Ref<GameObject> m_transsform; // its own object
};

// Pans by dragging, with the ground point picked anew each frame.
class MainCamera2 : public Component {
public:
    // Whether the first finger has just come down, lifted or moved, and whether any finger is down.
    static bool IsTouchDown();
    static bool IsTouchUp();
    static bool IsTouchMove();
    static bool IsTouching();
    // Where a ray through the first finger meets the scene within 512 units; the origin when it meets nothing.
    static Vec3 TouchPos();

private:
    void LateUpdate() override;

    Vec3 startPos{0};
    Vec3 pos{0}; // what the camera looked at when the drag began
    Vec3 dir{0}; // where the camera stood then
    bool startMov = false;
};

// Drifts to the right.
class MainCamera3 : public Component {
    void Update() override;
};

// Drags its own object by converting screen points.
class MainCamera5 : public Component {
    void Update() override;

    Vec2 hit_position{0};
    Vec2 current_position{0};
    Vec3 camera_position{0};
};

// Pans by dragging, so that the picked ground point stays under the finger.
class MainCamera6 : public Component {
    void Update() override;
    // The origin when the ray meets nothing.
    static Vec3 getWorldPoint(Vec2 screen);

    Vec3 worldStartPoint{0};
    Vec3 cameraStartPoint{0};
};

// Pans by three times the drag, within bounds.
class Test1 : public Component {
    void OnStart() override;
    void Update() override;

    Vec3 startPos{0};
    Vec3 endPos{0};
    Vec2 latPostion{0}; // where the finger was in the frame before
    Ref<GameObject> mainCamera;
    int finger = 0;
};

} // namespace qb
