#pragma once

#include "engine/scene/GameObject.h"
#include "logistics/views/paths/Path.h"

#include <functional>

namespace qb {

// Moves its object along a path at an even speed, easing after the exact pose so that corners are rounded. A run may
// have a straight lead-in and lead-out, and may drag a row of other objects along.
class PathFollower : public Component {
public:
    // Begins a run on a copy of the path, without lead-in, lead-out or addition. An end of 0 is the path's own.
    void Reset(const Path& newPath, float beginDistance = 0, float end = 0);
    // After Reset, these lengthen the run by a straight stretch from `head`, or to `tail`.
    void SetHead(Vec3 head);
    void SetTail(Vec3 tail);
    bool IsFollowing() const { return following; }

    // Eases a pose by one frame towards the one at this distance from the start of the lead-in.
    void GetTransform(float distance, Vec3& position, Quat& rotation) const;

    void Update() override;

    float speed = 5;
    float distanceTravelled = 0;
    // Called once at the end of each run.
    std::function<void()> onEnd;

    // Its children follow the path too: the first `AdditionBegin` ahead, and each next one `AdditionLength` further.
    Ref<GameObject> Addition;
    float AdditionLength = 0;
    float AdditionBegin = 0;

    float rotationElasticity = 6;
    float positionElasticity = 6;

private:
    // The path of the run under way; there must be one.
    const Path& Route() const;
    Vec3 Sample(float distance, Quat& heading) const;
    void Place(GameObject& object, float distance) const;

    // Kept between runs, so that the next run copies its path into the room of the last.
    Path path;
    bool following = false;
    float headDistance = 0;
    Vec3 headPoint{0};
    Quat headRotation{1, 0, 0, 0};
    float tailDistance = 0;
    Vec3 tailPoint{0};
    Quat tailRotation{1, 0, 0, 0};
    float endDistance = 0;
};

} // namespace qb
