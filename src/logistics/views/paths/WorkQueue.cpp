/*
 * Lines items up along a path and lets the front one work until its time is up or OnUpdate ends
 * it. Update drops null references, runs the front item if it stands still, then walks the moving
 * ones on. MoveTo sets Moving and arrival clears it, so an item that walks to the front starts
 * work in a later frame.
 */
#include "logistics/views/paths/WorkQueue.h"

#include "engine/core/Time.h"

namespace qb {

void WorkQueueItem::Work()
{
    isWorking = true;
    workFinishTime = Time::Now() + workingTime;
    if (OnStart)
        OnStart();
}

void WorkQueueItem::Stop()
{
    isWorking = false;
    if (OnStop)
        OnStop();
    // Cleared after OnStop has run, so callbacks for another turn must be set once Stop has
    // returned.
    CanWork = OnUpdate = nullptr;
    OnStart = OnStop = nullptr;
}

void WorkQueueItem::MoveTo(Vec3 position, Quat rotation)
{
    TargetPosition = position;
    TargetRotation = rotation;
    Moving.Set(true);
}

bool WorkQueueItem::IsFinished() const
{
    return workFinishTime <= Time::Now();
}

void WorkQueue::Enqueue(WorkQueueItem& item)
{
    items.emplace_back(item);
    SetMoving(items.size() - 1);
}

void WorkQueue::Update()
{
    if (std::erase(items, nullptr) > 0)
        UpdateAllPosition();
    if (!items.empty() && !items.front()->Moving.Get())
        RunFirst(*items.front());
    UpdateQueuePosition();
}

void WorkQueue::RunFirst(WorkQueueItem& first)
{
    if (!first.IsWorking() && (!first.CanWork || first.CanWork()))
        first.Work();
    if (first.IsWorking() && (!first.UpdateState() || first.IsFinished())) {
        // Taken out before Stop, so that OnStop sees the queue without this item and may enqueue
        // it again.
        items.erase(items.begin());
        first.Stop();
        UpdateAllPosition();
    }
}

void WorkQueue::SetMoving(std::size_t index)
{
    constexpr float closeEnough = 0.01f;
    Quat heading;
    // On a path of length 10 with an offset of 1.5, index 2 stands at 7. Index 7 would be at -0.5,
    // and gets the start of the path, as do those behind it.
    const Vec3 place = path.GetPointAtDistance(DistanceOfPlace(index), heading);
    GameObject& object = items[index]->GetObject();
    if (distance(object.Position(), place) < closeEnough)
        return;
    // Faces the way it walks; the heading of the place itself is applied on arrival.
    object.SetRotation(LookRotation(place - object.Position()));
    items[index]->MoveTo(place, heading);
}

void WorkQueue::UpdateAllPosition()
{
    for (std::size_t index = items.size(); index-- > 0;)
        SetMoving(index);
}

void WorkQueue::UpdateQueuePosition()
{
    constexpr float speed = 2;
    // By index, as whoever hears of an arrival may join the queue.
    for (std::size_t index = 0; index < items.size(); ++index) {
        WorkQueueItem& item = *items[index];
        if (!item.Moving.Get())
            continue;
        const Vec3 next = MoveTowards(item.GetObject().Position(), item.TargetPosition, speed * Time::Delta());
        item.GetObject().SetPosition(next);
        if (next == item.TargetPosition) {
            item.GetObject().SetRotation(item.TargetRotation);
            item.Moving.Set(false);
        }
    }
}

} // namespace qb
