/*
 * Finds the objects that a graph's tracks name and writes sampled poses onto them, relative to
 * where each rests. The constructor makes one Part for each name and links each track to its part
 * by index. Show samples the target moment, blends it with the moment being faded from, and hands
 * each result to Place. Place goes through Property::Change, which tells the rig's own last value
 * from one set by others. The parts keep views of names in the graph, so the graph must outlive
 * the rig.
 */
#include "engine/animation/Rig.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace qb {
namespace {

GameObject* FindPart(GameObject& root, std::string_view name)
{
    // Tries this object first and then each child's whole subtree in turn. Of two parts with one
    // name in different branches, the one under the earlier child wins, however deep it lies.
    GameObject* found = name.empty() ? &root : root.Find(name);
    for (int i = 0; !found && i < root.ChildCount(); ++i)
        found = FindPart(root.Child(i), name);
    return found;
}

// Euler, spared the sines of the axes that a pose leaves alone, which are most of them.
[[gnu::always_inline]] inline Quat Turn(Vec3 degrees)
{
    // A pose without angles must give exactly the bits of TurnedBy::still, as Change compares bits
    // to see that the rotation is left alone.
    if (degrees.y == 0 && degrees.z == 0)
        return degrees.x == 0 ? Quat(1, 0, 0, 0) : glm::angleAxis(glm::radians(degrees.x), axis::right);
    return Euler(degrees);
}

// The rest turned by the pose. Most parts rest unturned, and then the product is the turn itself, bit for bit, as long
// as its w is positive and it holds no NaN nor infinity; that is worked out here without the product.
struct TurnedBy {
    Quat operator()(Quat rest, Quat turn) const
    {
        // Comparisons with NaN are false, so such a turn takes the full product. Adding zero makes
        // a negative zero positive, as the sums in the product would.
        if (detail::SameBits(rest, still) && turn.w > 0 && std::abs(turn.x) <= 1 && std::abs(turn.y) <= 1 &&
            std::abs(turn.z) <= 1)
            return Quat(turn.w, turn.x + 0.f, turn.y + 0.f, turn.z + 0.f);
        return rest * turn;
    }

    static constexpr Quat still{1, 0, 0, 0};
};

} // namespace

Rig::Rig(const AnimationGraph& graph, GameObject& root)
{
    for (const AnimationState& state : graph.States()) {
        for (const AnimationState::Track& track : state.tracks) {
            if (const auto known = std::ranges::find(parts, track.part, &Part::name); known != parts.end()) {
                // Flags are gathered over all states, so a part moved in one state is put back to
                // rest by a state that has no track for it.
                known->posed |= track.changes;
                continue;
            }
            Part& part = parts.emplace_back(Part{track.part, FindPart(root, track.part)});
            part.posed = track.changes;
            if (part.object) {
                part.rect = part.object->GetComponent<RectTransform>();
                part.group = part.object->GetComponent<CanvasGroup>();
                part.hadRect = part.rect.Get() != nullptr;
                part.hadGroup = part.group.Get() != nullptr;
            } else {
                // The part stays in the list without an object, which keeps the indices in step
                // and reports each missing name only once.
                Log::Error("The animation {} of {} finds no part {}", state.name, root.Path(), track.part);
            }
        }
    }
    // Done after the parts are complete, as the tracks are stored as indices into them.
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
    // Every part starts from the resting pose, including those the state has no track for; its
    // tracks then add to or multiply that one pose.
    poses.assign(parts.size(), Pose{});
    const std::vector<std::size_t>& partOfTrack = TracksOf(*moment.state).partOfTrack;
    for (std::size_t i = 0; i < partOfTrack.size(); ++i)
        if (partOfTrack[i] < poses.size())
            moment.state->tracks[i].shape(poses[partOfTrack[i]], moment.seconds);
}

void Rig::SampleFadingFrom(Moment moment)
{
    // The moment is copied unchanged during a fade, so exact comparison works. The turns are kept
    // as well, to save their sines on later frames.
    if (fromTurns.size() == parts.size() && fromSampled.state == moment.state && fromSampled.seconds == moment.seconds)
        return;
    fromSampled = moment;
    Sample(moment, fromPoses);
    fromTurns.clear();
    for (const Pose& pose : fromPoses)
        fromTurns.push_back(Turn(pose.angles));
}

// What a pose leaves alone is not written again, so that a part at rest stays as it is, world matrix and all.
[[gnu::always_inline]] inline void Rig::Place(Part& part, GameObject& object, const Pose& pose, Quat turn)
{
    // A rectangle rests wherever its layout puts it.
    if (RectTransform* rect = part.hadRect ? part.rect.Get() : nullptr) {
        // A value that differs from the last one written becomes the new rest. With rest 5 and
        // offset 2, 7 is written; finding 7 next time keeps the rest at 5, while finding 10 makes
        // 10 the rest and writes 12. Only x and y of the offset reach a rectangle.
        if (part.position.Change(Vec3(rect->Shift(), 0), std::plus(), Vec3(Vec2(pose.offset), 0), Vec3(0),
                                 part.posed & PoseMembers::offset))
            rect->SetShift(part.position.written);
    } else if (part.position.Change(object.LocalPosition(), std::plus(), pose.offset, Vec3(0),
                                    part.posed & PoseMembers::offset)) {
        object.SetLocalPosition(part.position.written);
    }
    if (part.rotation.Change(object.LocalRotation(), TurnedBy(), turn, TurnedBy::still,
                             part.posed & PoseMembers::angles))
        object.SetLocalRotation(part.rotation.written);
    if (part.scale.Change(object.LocalScale(), std::multiplies(), pose.scale, Vec3(1), part.posed & PoseMembers::scale))
        object.SetLocalScale(part.scale.written);
    // Alpha is written straight to the group, multiplied onto the alpha that others gave it.
    if (CanvasGroup* group = part.hadGroup ? part.group.Get() : nullptr;
        group && part.alpha.Change(group->alpha, std::multiplies(), pose.alpha, 1.f, part.posed & PoseMembers::alpha))
        group->alpha = part.alpha.written;
}

void Rig::Show(Moment from, Moment to, float blend)
{
    Sample(to, toPoses);
    // Outside a fade the old moment may have no state at all, so it must not be sampled.
    if (blend < 1)
        SampleFadingFrom(from);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Part& part = parts[i];
        GameObject* object = part.object.Get();
        // Skips parts that were not found at the start or whose object is gone.
        if (!object)
            continue;
        Pose& pose = toPoses[i];
        Quat turn = Turn(pose.angles);
        // At a blend of 0.75, an old offset of 0 and a new one of 4 give 3. Rotations are blended
        // as quaternions and not angle by angle. The result overwrites toPoses, which the next
        // Show samples afresh.
        if (blend < 1) {
            const Pose& old = fromPoses[i];
            pose.offset = glm::mix(old.offset, pose.offset, blend);
            pose.scale = glm::mix(old.scale, pose.scale, blend);
            pose.alpha = glm::mix(old.alpha, pose.alpha, blend);
            turn = Slerp(fromTurns[i], turn, blend);
        }
        Place(part, *object, pose, turn);
    }
}

} // namespace qb
