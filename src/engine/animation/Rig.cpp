#include "engine/animation/Rig.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace qb {
namespace {

GameObject* FindPart(GameObject& root, std::string_view name)
{
    GameObject* found = name.empty() ? &root : root.Find(name);
    for (int i = 0; !found && i < root.ChildCount(); ++i)
        found = FindPart(root.Child(i), name);
    return found;
}

// Euler, spared the sines of the axes that a pose leaves alone, which are most of them.
Quat Turn(Vec3 degrees)
{
    if (degrees.y == 0 && degrees.z == 0)
        return degrees.x == 0 ? Quat(1, 0, 0, 0) : glm::angleAxis(glm::radians(degrees.x), axis::right);
    return Euler(degrees);
}

} // namespace

Rig::Rig(const AnimationGraph& graph, GameObject& root)
{
    for (const AnimationState& state : graph.States()) {
        for (const AnimationState::Track& track : state.tracks) {
            if (std::ranges::find(parts, track.part, &Part::name) != parts.end())
                continue;
            Part& part = parts.emplace_back(Part{track.part, FindPart(root, track.part)});
            if (part.object) {
                part.rect = part.object->GetComponent<RectTransform>();
                part.group = part.object->GetComponent<CanvasGroup>();
            } else {
                Log::Error("The animation {} of {} finds no part {}", state.name, root.Path(), track.part);
            }
        }
    }
    for (const AnimationState& state : graph.States())
        TracksOf(state);
}

const Rig::StateTracks& Rig::TracksOf(const AnimationState& state)
{
    for (const StateTracks& known : states)
        if (known.state == &state)
            return known;
    StateTracks& added = states.emplace_back(StateTracks{&state, {}});
    for (const AnimationState::Track& track : state.tracks) {
        const auto part = std::ranges::find(parts, track.part, &Part::name);
        added.partOfTrack.push_back(static_cast<std::size_t>(part - parts.begin()));
    }
    return added;
}

void Rig::Sample(Moment moment, std::vector<Pose>& poses)
{
    poses.assign(parts.size(), Pose{});
    const std::vector<std::size_t>& partOfTrack = TracksOf(*moment.state).partOfTrack;
    for (std::size_t i = 0; i < partOfTrack.size(); ++i)
        if (partOfTrack[i] < poses.size())
            moment.state->tracks[i].shape(poses[partOfTrack[i]], moment.seconds);
}

void Rig::Show(Moment from, Moment to, float blend)
{
    Sample(to, toPoses);
    if (blend < 1)
        Sample(from, fromPoses);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Part& part = parts[i];
        if (!part.object)
            continue;
        Pose& pose = toPoses[i];
        Quat turn = Turn(pose.angles);
        if (blend < 1) {
            const Pose& old = fromPoses[i];
            pose.offset = glm::mix(old.offset, pose.offset, blend);
            pose.scale = glm::mix(old.scale, pose.scale, blend);
            pose.alpha = glm::mix(old.alpha, pose.alpha, blend);
            turn = Slerp(Turn(old.angles), turn, blend);
        }
        Place(part, pose, turn);
    }
}

void Rig::Place(Part& part, const Pose& pose, Quat turn)
{
    GameObject& object = *part.object;
    // A rectangle rests wherever its layout puts it.
    if (RectTransform* rect = part.rect.Get())
        rect->SetShift(part.position.Change(Vec3(rect->Shift(), 0), std::plus(), Vec3(Vec2(pose.offset), 0)));
    else
        object.SetLocalPosition(part.position.Change(object.LocalPosition(), std::plus(), pose.offset));
    object.SetLocalRotation(part.rotation.Change(object.LocalRotation(), std::multiplies(), turn));
    object.SetLocalScale(part.scale.Change(object.LocalScale(), std::multiplies(), pose.scale));
    if (CanvasGroup* group = part.group.Get())
        group->alpha = part.alpha.Change(group->alpha, std::multiplies(), pose.alpha);
}

} // namespace qb
