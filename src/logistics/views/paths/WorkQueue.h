#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/scene/GameObject.h"
#include "logistics/views/paths/Path.h"

namespace qb {

// Something that stands in a WorkQueue, and does a timed piece of work when it is first in line.
class WorkQueueItem : public Component {
public:
    void Work();
    // Ends the work, and forgets the four callbacks.
    void Stop();
    void MoveTo(Vec3 position, Quat rotation);

    bool IsWorking() const { return isWorking; }
    bool IsFinished() const;
    // Whether the work is to go on.
    bool UpdateState() const { return !OnUpdate || OnUpdate(); }

    // Seconds of work.
    void WorkingTime(float seconds) { workingTime = seconds; }

    // Each may be empty. The first holds the work back, and the last ends it early, by answering false.
    std::function<bool()> CanWork;
    std::function<void()> OnStart;
    std::function<void()> OnStop;
    std::function<bool()> OnUpdate;

    Vec3 TargetPosition{0};
    Quat TargetRotation{1, 0, 0, 0};
    Reactive<bool> Moving;

private:
    bool isWorking = false;
    double workFinishTime = 0;
    float workingTime = 2;
};

// Lines items up along a path, with the first at its end. When that one has done its work it leaves the queue, and the
// others move up.
class WorkQueue : public Component {
public:
    void Enqueue(WorkQueueItem& item);

    // Where the next item would stand.
    Vec3 GetQueueEndPosition() const { return path.GetPointAtDistance(DistanceOfPlace(items.size())); }
    Vec3 GetTailPosition() const { return path.GetPointAtDistance(path.Length()); }
    Vec3 GetHeadPosition() const { return path.GetPointAtDistance(0); }

    Path path;
    float itemOffset = 1.5f;

private:
    void Update() override;
    void RunFirst(WorkQueueItem& first);
    void SetMoving(std::size_t index);
    void UpdateAllPosition();
    void UpdateQueuePosition();
    float DistanceOfPlace(std::size_t index) const { return path.Length() - itemOffset * static_cast<float>(index); }

    std::vector<Ref<WorkQueueItem>> items;
};

// Marks a set of parking places.
struct TransitCenter : Component {
    std::vector<Ref<GameObject>> Parks;
};

} // namespace qb
