#pragma once

#include "engine/animation/AnimationGraph.h"
#include "engine/scene/GameObject.h"

namespace qb {

class CanvasGroup;
class RectTransform;

// The objects that one animator moves, and where each of them rests. When something else places a part, that
// becomes its rest.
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
        // The value at rest, changed by the pose. A present value that was not written here is the new rest.
        template <class Combine>
        T Change(T present, Combine combine, T byPose)
        {
            if (present != written)
                rest = present;
            return written = combine(rest, byPose);
        }

        T rest{};
        T written{};
    };

    struct Part {
        std::string_view name;
        Ref<GameObject> object;
        Ref<RectTransform> rect;
        Ref<CanvasGroup> group;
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
    static void Place(Part& part, const Pose& pose, Quat turn);

    std::vector<Part> parts;
    std::vector<StateTracks> states;
    // Kept between frames for their capacity.
    std::vector<Pose> toPoses;
    std::vector<Pose> fromPoses;
};

} // namespace qb
