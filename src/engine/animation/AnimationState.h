#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qb {

// How a part differs from the way its template placed it.
struct Pose {
    Vec3 offset{0}; // in the parent's space
    Vec3 angles{0}; // Euler degrees about the part's own axes
    Vec3 scale{1};
    float alpha = 1; // for a part with a CanvasGroup
};

// Members of a pose, as flags.
struct PoseMembers {
    static constexpr std::uint8_t offset = 1, angles = 2, scale = 4, alpha = 8, all = 15;
};

// One number of a pose; Scale is all three axes.
enum class Channel { X, Y, Z, Pitch, Yaw, Roll, Scale, ScaleX, ScaleY, ScaleZ, Alpha };

template <class T>
struct Keyframe {
    float time;
    T value;
    Ease ease = Ease::InOutSine; // on the way to this key
};

struct AnimationEvent {
    float time;
    std::string name;
    int number = 0;
    std::string text;
};

// What a transition waits for.
struct When {
    // A trigger stays set until a transition uses it up.
    static When Trigger(std::string name) { return {std::move(name), 1, true}; }
    static When Flag(std::string name, bool value = true) { return {std::move(name), value}; }
    static When Integer(std::string name, int value) { return {std::move(name), value}; }

    std::string parameter;
    int value = 0;
    bool isTrigger = false;
    // Where the parameter stands among those of an animator of the graph, which all declare them in one order.
    mutable std::size_t slot = 0;
};

struct AnimationState;

struct Transition {
    std::string target;
    std::vector<When> conditions;
    // The target among the states of the graph, once an animator of it has looked it up.
    mutable const AnimationState* to = nullptr;
};

// A named clip with its events and its ways out. Times are seconds from the clip's start. A part is named by its path
// below the animator, or by its name alone at any depth; "" is the animator's own object. Tracks on one channel add
// up, or multiply for scale and alpha, and what a state has no track for is at rest.
struct AnimationState {
    using Shape = std::function<void(Pose& pose, float seconds)>;

    struct Track {
        std::string part;
        Shape shape;
        // What of the pose the shape may change.
        std::uint8_t changes = PoseMembers::all;
    };

    AnimationState& Loop();
    // How long the previous state's pose takes to give way to this one's.
    AnimationState& FadeIn(float seconds);

    AnimationState& Hold(std::string part, Channel channel, float value);
    // A sine that starts at rest, or `phase` of a cycle later.
    AnimationState& Swing(std::string part, Channel channel, float amplitude, float cycles = 1, float phase = 0);
    // Leaps from rest and lands again.
    AnimationState& Hop(std::string part, Channel channel, float height, float hops = 1);
    // At an even pace over the whole clip: a wheel's turn, a belt's run.
    AnimationState& Ramp(std::string part, Channel channel, float from, float to);
    // Before the first key and after the last, their values hold.
    AnimationState& Keys(std::string part, Channel channel, std::vector<Keyframe<float>> keys);
    AnimationState& Move(std::string part, std::vector<Keyframe<Vec3>> offsets);
    AnimationState& Procedural(std::string part, Shape shape);
    // Takes over all the tracks of another state, as a base for more.
    AnimationState& Like(const AnimationState& other);

    // Events of one moment fire in the order in which they are given.
    AnimationState& Event(float time, std::string eventName, int number = 0);
    AnimationState& Event(float time, std::string eventName, std::string text);

    // Leaves as soon as all the conditions hold. The first transition that applies is taken.
    AnimationState& To(std::string target, std::vector<When> conditions);
    // Leaves at the clip's end. Without a way out, a clip that does not loop stays in its last pose.
    AnimationState& Then(std::string target, std::vector<When> conditions = {});

    std::string name;
    float length = 1;
    bool loops = false;
    float fadeSeconds = 0.12f;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;
    std::vector<Transition> transitions;
    std::vector<Transition> endTransitions;

private:
    AnimationState& AddEvent(AnimationEvent event);
    AnimationState& AddTrack(std::string part, Shape shape, std::uint8_t changes);
};

} // namespace qb
