#pragma once

#include "engine/animation/AnimationGraph.h"
#include "engine/scene/GameObject.h"

namespace qb {

// The objects that one animator moves, and where each of them rests. When something else places a part, as a layout
// does, that becomes its rest.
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
        // Notes what the object has now, and gives the value at rest.
        const T& Rest(const T& present)
        {
            if (present != written)
                rest = present;
            return rest;
        }

        T rest{};
        T written{};
    };

    struct Part {
        std::string_view name;
        Ref<GameObject> object;
        Property<Vec3> position;
        Property<Quat> rotation;
        Property<Vec3> scale;
        float alpha = 1;
    };

    static Pose Sample(Moment moment, std::string_view part);

    std::vector<Part> parts;
};

} // namespace qb
