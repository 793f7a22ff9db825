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

    static Pose Sample(Moment moment, std::string_view part);
    static void Place(Part& part, const Pose& pose, Quat turn);

    std::vector<Part> parts;
};

} // namespace qb
