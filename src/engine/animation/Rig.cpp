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
        if (!part.object)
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
