#pragma once

#include "engine/animation/AnimationGraph.h"
#include "engine/scene/GameObject.h"

#include <cstring>

namespace qb {

class CanvasGroup;
class RectTransform;

// The objects that one animator moves, and where each of them rests. When something else places a part, that
// becomes its rest.
namespace detail {

template <class T>
bool SameBits(const T& one, const T& other)
{
    return std::memcmp(&one, &other, sizeof(T)) == 0;
}

} // namespace detail

class Rig {
public:
    struct Moment {
        const AnimationState* state = nullptr;
        float seconds = 0;
    };

    // Finds the graph's parts below the root. One that is missing is reported.
    Rig(const AnimationGraph& graph, GameObject& root);

    // Poses the parts `blend` of the way from one moment to the other.
    void Show(Moment from, Moment to, float blend);

private:
    template <class T>
    struct Property {
        // The value at rest, changed by the pose. A present value that was not written here is the new rest. Answers
        // whether the value is to be written, which it need not be when the part rests and stays at rest.
        // A member that no track changes is written once, and then only by others.
        template <class Combine>
        bool Change(T present, Combine combine, T byPose, T still, bool posed)
        {
            if (!posed && resting)
                return false;
            const bool leftAlone = detail::SameBits(byPose, still);
            if (!IsWritten(present))
                rest = present;
            else if (resting && leftAlone)
                return false;
            written = combine(rest, byPose);
            resting = leftAlone;
            writtenIsNumber = written == written;
            return true;
        }

        // The same as present == written, only sooner.
        bool IsWritten(T present) const
        {
            return detail::SameBits(present, written) ? writtenIsNumber : present == written;
        }

        T rest{};
        T written{};
        // The last value written was the rest, as the pose left it alone.
        bool resting = false;
        bool writtenIsNumber = true;
    };

    struct Part {
        std::string_view name;
        Ref<GameObject> object;
        Ref<RectTransform> rect;
        Ref<CanvasGroup> group;
        // Whether there was one to begin with, which spares most parts the look-up.
        bool hadRect = false;
        bool hadGroup = false;
        // What of its pose any track changes.
        std::uint8_t posed = 0;
        Property<Vec3> position;
        Property<Quat> rotation;
        Property<Vec3> scale;
        Property<float> alpha;
    };

    // Which part each track of a state moves, worked out once.
    struct StateTracks {
        const AnimationState* state;
        std::vector<std::size_t> partOfTrack;
    };

    const StateTracks& TracksOf(const AnimationState& state);
    // Fills one pose for each part, tracks applied in their order.
    void Sample(Moment moment, std::vector<Pose>& poses);
    // The pose that a fade starts from, which stays the same all through the fade, as a shape depends on its time
    // alone.
    void SampleFadingFrom(Moment moment);
    static void Place(Part& part, GameObject& object, const Pose& pose, Quat turn);

    std::vector<Part> parts;
    std::vector<StateTracks> states;
    // Kept between frames for their capacity.
    std::vector<Pose> toPoses;
    std::vector<Pose> fromPoses;
    std::vector<Quat> fromTurns;
    Moment fromSampled;
};

} // namespace qb
