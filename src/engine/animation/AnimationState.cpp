/*
 * Turns the calls that describe a clip into tracks: a part's name, a function that changes a pose
 * for a given time, and flags for the members it may change. Swing, Hop and Keys make a curve of
 * time, which Along ties to one channel; Hold and Ramp come down to Keys. These curves capture
 * numbers and not the state, so Like can copy tracks from one state to another. Events are kept
 * sorted by time, because the animator walks them by index.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

namespace qb {
namespace {

constexpr float halfTurn = std::numbers::pi_v<float>;

float RestValue(Channel channel)
{
    // Scale channels and Alpha come last in Channel and multiply, so they rest at 1. A Swing of
    // 0.02 on ScaleY thus runs between 0.98 and 1.02.
    return channel >= Channel::Scale ? 1 : 0;
}

std::uint8_t MembersOf(Channel channel)
{
    // These comparisons, like those in Along, depend on the order of the enumerators.
    if (channel <= Channel::Z)
        return PoseMembers::offset;
    if (channel <= Channel::Roll)
        return PoseMembers::angles;
    return channel == Channel::Alpha ? PoseMembers::alpha : PoseMembers::scale;
}

// The channel is looked at once, so that a frame only adds or multiplies.
template <class Curve>
AnimationState::Shape Along(Channel channel, Curve curve)
{
    const auto axisFrom = [channel](Channel first) { return static_cast<int>(channel) - static_cast<int>(first); };
    if (channel <= Channel::Z)
        return [axis = axisFrom(Channel::X), curve](Pose& pose, float seconds) { pose.offset[axis] += curve(seconds); };
    if (channel <= Channel::Roll)
        return [axis = axisFrom(Channel::Pitch), curve](Pose& pose, float seconds) {
            pose.angles[axis] += curve(seconds);
        };
    if (channel == Channel::Scale)
        return [curve](Pose& pose, float seconds) { pose.scale *= curve(seconds); };
    if (channel == Channel::Alpha)
        return [curve](Pose& pose, float seconds) { pose.alpha *= curve(seconds); };
    return [axis = axisFrom(Channel::ScaleX), curve](Pose& pose, float seconds) { pose.scale[axis] *= curve(seconds); };
}

template <class T>
auto Through(std::vector<Keyframe<T>> keys)
{
    // The search below needs at least one key and sorted times. Equal times pass.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe<T>::time))
        throw std::logic_error("A track needs keys, in the order of their times");
    return [keys = std::move(keys)](float seconds) -> T {
        // Finds the first key strictly later than the moment, so the divisor below is above zero
        // even among keys of equal time; such a pair makes a jump to the one listed later. With
        // keys at 0 and 2 seconds, 0.5 gives a fraction of 0.25, which is then eased.
        const auto next = std::ranges::upper_bound(keys, seconds, {}, &Keyframe<T>::time);
        if (next == keys.begin())
            return next->value;
        const Keyframe<T>& last = next[-1];
        if (next == keys.end())
            return last.value;
        return glm::mix(last.value, next->value, Eased(next->ease, (seconds - last.time) / (next->time - last.time)));
    };
}

// Limbs swing in step, and each of them would work out the same sine.
float SineInStep(float radians)
{
    thread_local float lastRadians = 0, lastSine = 0;
    // Negated so that NaN, which equals nothing, is worked out anew. Only the last angle is
    // remembered, so the saving comes when successive calls ask for the same one.
    if (!(radians == lastRadians)) {
        lastRadians = radians;
        lastSine = std::sin(radians);
    }
    return lastSine;
}

} // namespace

AnimationState& AnimationState::Loop()
{
    loops = true;
    return *this;
}

AnimationState& AnimationState::FadeIn(float seconds)
{
    fadeSeconds = seconds;
    return *this;
}

AnimationState& AnimationState::Hold(std::string part, Channel channel, float value)
{
    return Ramp(std::move(part), channel, value, value);
}

AnimationState& AnimationState::Swing(std::string part, Channel channel, float amplitude, float cycles, float phase)
{
    // The rate is fixed here from the present length. One cycle in 0.8 seconds gives 1.25, so at
    // 0.2 seconds a quarter cycle has passed and the sine peaks.
    const auto curve = [=, rate = cycles / length](float seconds) {
        return RestValue(channel) + amplitude * SineInStep(2 * halfTurn * (seconds * rate + phase));
    };
    return AddTrack(std::move(part), Along(channel, curve), MembersOf(channel));
}

AnimationState& AnimationState::Hop(std::string part, Channel channel, float height, float hops)
{
    const auto curve = [=, rate = hops / length](float seconds) {
        // The absolute value folds the sine's lower half up, so each half turn is one hop. Two
        // hops in 0.8 seconds peak at 0.2 and 0.6 and touch down at 0.4.
        return RestValue(channel) + height * std::abs(std::sin(halfTurn * seconds * rate));
    };
    return AddTrack(std::move(part), Along(channel, curve), MembersOf(channel));
}

AnimationState& AnimationState::Ramp(std::string part, Channel channel, float from, float to)
{
    return Keys(std::move(part), channel, {{0, from}, {length, to, Ease::Linear}});
}

AnimationState& AnimationState::Keys(std::string part, Channel channel, std::vector<Keyframe<float>> keys)
{
    return AddTrack(std::move(part), Along(channel, Through(std::move(keys))), MembersOf(channel));
}

AnimationState& AnimationState::Move(std::string part, std::vector<Keyframe<Vec3>> offsets)
{
    auto shape = [curve = Through(std::move(offsets))](Pose& pose, float seconds) { pose.offset += curve(seconds); };
    return AddTrack(std::move(part), std::move(shape), PoseMembers::offset);
}

AnimationState& AnimationState::Procedural(std::string part, Shape shape)
{
    // The shape may touch any member, so all of them are flagged for Rig to write.
    return AddTrack(std::move(part), std::move(shape), PoseMembers::all);
}

AnimationState& AnimationState::AddTrack(std::string part, Shape shape, std::uint8_t changes)
{
    tracks.push_back({std::move(part), std::move(shape), changes});
    return *this;
}

AnimationState& AnimationState::Like(const AnimationState& other)
{
    // Copied curves keep the timing of their source: a swing made for 0.8 seconds keeps that
    // period in a clip of 2.
    tracks.insert(tracks.end(), other.tracks.begin(), other.tracks.end());
    return *this;
}

AnimationState& AnimationState::Event(float time, std::string eventName, int number)
{
    return AddEvent({time, std::move(eventName), number});
}

AnimationState& AnimationState::Event(float time, std::string eventName, std::string text)
{
    return AddEvent({time, std::move(eventName), 0, std::move(text)});
}

AnimationState& AnimationState::AddEvent(AnimationEvent event)
{
    if (event.time < 0 || event.time > length)
        throw std::logic_error("The event " + event.name + " lies outside the clip " + name);
    // The place after events of equal time keeps them in the order given.
    const auto place = std::ranges::upper_bound(events, event.time, {}, &AnimationEvent::time);
    events.insert(place, std::move(event));
    return *this;
}

AnimationState& AnimationState::To(std::string target, std::vector<When> conditions)
{
    transitions.push_back({std::move(target), std::move(conditions)});
    return *this;
}

AnimationState& AnimationState::Then(std::string target, std::vector<When> conditions)
{
    endTransitions.push_back({std::move(target), std::move(conditions)});
    return *this;
}

} // namespace qb
