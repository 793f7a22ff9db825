/*
 * Advances a distance each frame and eases the object, and any children of Addition, towards the
 * pose sampled there. Distance counts from the start of the lead-in, through the path and into the
 * lead-out. Reset comes before SetHead and SetTail, since it clears both stretches and sets the
 * endDistance that they extend.
 */
#include "logistics/views/paths/PathFollower.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace qb {

void PathFollower::Reset(const Path& newPath, float beginDistance, float end)
{
    path = newPath;
    following = true;
    distanceTravelled = beginDistance;
    endDistance = end > 0 ? end : newPath.Length();
    headDistance = 0;
    tailDistance = 0;
    Addition = nullptr;
}

const Path& PathFollower::Route() const
{
    // SetHead, SetTail and GetTransform all come through here, so they throw when no run is under
    // way.
    if (!following)
        throw std::bad_optional_access();
    return path;
}

void PathFollower::SetHead(Vec3 head)
{
    const Vec3 leadIn = Route().GetHeadPosition() - head;
    headPoint = head;
    headDistance = length(leadIn);
    headRotation = LookRotation(leadIn);
    endDistance += headDistance;
}

void PathFollower::SetTail(Vec3 tail)
{
    const Vec3 leadOut = tail - Route().GetTailPosition();
    tailPoint = tail;
    tailDistance = length(leadOut);
    tailRotation = LookRotation(leadOut);
    endDistance += tailDistance;
}

Vec3 PathFollower::Sample(float distance, Quat& heading) const
{
    const Path& route = Route();
    if (headDistance > 0 && distance < headDistance) {
        heading = headRotation;
        return mix(headPoint, route.GetHeadPosition(), distance / headDistance);
    }
    // With a lead-in of 2, a path of 10 and a lead-out of 3, distance 13 lies 1 unit into the
    // lead-out.
    const float beyond = distance - headDistance - route.Length();
    if (beyond <= 0 || tailDistance <= 0)
        return route.GetPointAtDistance(distance - headDistance, heading);
    heading = tailRotation;
    return MoveTowards(route.GetTailPosition(), tailPoint, beyond);
}

void PathFollower::GetTransform(float distance, Vec3& position, Quat& rotation) const
{
    Quat heading;
    const Vec3 target = Sample(distance, heading);
    rotation = Slerp(rotation, heading, rotationElasticity * Time::Delta());
    // The clamp stops a long frame from overshooting: elasticity 6 over 0.25 seconds would give
    // 1.5, and is held at 1.
    position += (target - position) * std::clamp(positionElasticity * Time::Delta(), 0.f, 1.f);
}

void PathFollower::Place(GameObject& object, float distance) const
{
    Vec3 position = object.Position();
    Quat rotation = object.Rotation();
    GetTransform(distance, position, rotation);
    object.SetPosition(position);
    object.SetRotation(rotation);
}

void PathFollower::Update()
{
    if (!following)
        return;
    distanceTravelled += speed * Time::Delta();
    Place(GetObject(), distanceTravelled);
    for (int i = 0; Addition && i < Addition->ChildCount(); ++i) {
        const float offset = AdditionBegin + AdditionLength * static_cast<float>(i);
        // A negative offset makes a child trail the object; it waits at the start until the run
        // has gone far enough.
        Place(Addition->Child(i), std::max(0.f, distanceTravelled + offset));
    }
    if (distanceTravelled < endDistance)
        return;
    // Cleared before the callback, so that a Reset made there stays in force.
    following = false;
    // A copy, as the callback may start the next run and give it another.
    if (const auto ended = onEnd)
        ended();
}

} // namespace qb
