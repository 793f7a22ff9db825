#pragma once

#include "core/ports/CameraMoves.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace qb {

// Plays the camera moves of the tutorial and the fly-in over a new centre. They name the camera's own x and z, which
// lie some 57 units short of the point that it looks at, and keep its height.
class ScriptedCamera : public Component, public CameraMoves {
public:
    void MoveTutorialDefaultPos() override;
    void MoveTutorialVanPos() override;
    void StartTutorialMoveCameraPath1() override;
    void StartTutorialMoveCameraPath2() override;
    void StartTutorialMoveCameraPath3() override;
    void StartTutorialMoveCameraPath4() override;
    void StartTutorialMoveCameraPath5() override;
    void StartTutorialMoveCameraPath6() override;
    void StartTutorialMoveCameraPath7() override;
    void StartTutorialMoveCameraPath8() override;
    void StartTutorialMoveCameraPath8_2() override;
    void StartTutorialMoveCameraPath9() override;
    void StartTutorialMoveCameraPath10() override;
    void StartTutorialMoveCameraPath11() override;
    void ReturnHome() override;
    void StopTutorialMoveCamera() override { tutorialSquence.Kill(); }
    void StartRebuildlMoveCamera() override;

private:
    void OnCreate() override;

    Sequence NewPath();
    Tween Pan(Vec2 to, float seconds, Ease ease = Ease::InOutSine);
    Tween Zoom(float size, float seconds, Ease ease = Ease::InOutSine);
    void AdvanceAfter(Tween move);

    Sequence tutorialSquence;
};

} // namespace qb
