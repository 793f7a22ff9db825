#include "engine/animation/Rig.h"

#include "engine/core/Log.h"

namespace qb {
namespace {

GameObject* FindPart(GameObject& root, std::string_view name)
{
    GameObject* found = name.empty() ? &root : root.Find(name);
    for (int i = 0; !found && i < root.ChildCount(); ++i)
        found = FindPart(root.Child(i), name);
    return found;
}

} // namespace

Rig::Rig(const AnimationGraph& graph, GameObject& root)
{
    for (const AnimationState& state : graph.States()) {
        for (const AnimationState::Track& track : state.tracks) {
            if (std::ranges::find(parts, track.part, &Part::name) != parts.end())
                continue;
            parts.push_back({track.part, FindPart(root, track.part)});
            if (!parts.back().object)
                Log::Error("The animation {} of {} finds no part {}", state.name, root.Path(), track.part);
        }
    }
}

Pose Rig::Sample(Moment moment, std::string_view part)
{
    Pose pose;
    for (const AnimationState::Track& track : moment.state->tracks)
        if (track.part == part)
            track.shape(pose, moment.seconds);
    return pose;
}

void Rig::Show(Moment from, Moment to, float blend)
{
    for (Part& part : parts) {
        GameObject* object = part.object.Get();
        if (!object)
            continue;
        Pose pose = Sample(to, part.name);
        Quat turn = Euler(pose.angles);
        if (blend < 1) {
            const Pose old = Sample(from, part.name);
            pose.offset = glm::mix(old.offset, pose.offset, blend);
            pose.scale = glm::mix(old.scale, pose.scale, blend);
            pose.alpha = glm::mix(old.alpha, pose.alpha, blend);
            turn = Slerp(Euler(old.angles), turn, blend);
        }
        object->SetLocalPosition(part.position.Rest(object->LocalPosition()) + pose.offset);
        object->SetLocalRotation(part.rotation.Rest(object->LocalRotation()) * turn);
        object->SetLocalScale(part.scale.Rest(object->LocalScale()) * pose.scale);
        part.position.written = object->LocalPosition();
        part.rotation.written = object->LocalRotation();
        part.scale.written = object->LocalScale();
    }
}

} // namespace qb
