#pragma once

#include "engine/core/Math.h"

namespace qb {

// The timing of a line model's crew. Times are crew seconds, which pass `speedRatio` times as fast as the game's on a
// line of speed 1.
struct GeneratorWorkerData {
    float speedRatio = 2;
    float workerSpeedRatio = 2; // read by nothing
    // Units walked, and seconds of animation played, in a crew second.
    float inWorkerSpeedRatio = 2;
    float outWorkerSpeedRatio = 2;
    float conveyorSpeedRatio = 0.5f;

    float inLoadingnTime = 0.2f;
    float inTakeUpTime = 1.533f;
    float inTurningTime = 0.5f;
    float inPutDownTime = 0.967f;
    float inUnloadingTime = 0.2f;
    float outTakeUpTime = 1.533f;
    float outTurningTime = 0.5f; // read by nothing
    float outPutDownTime = 0.967f;

    // The heading that an in-worker turns to after taking up.
    Quat carryTurn = Yaw(-120);
};

} // namespace qb
