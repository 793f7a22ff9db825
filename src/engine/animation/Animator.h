#pragma once

#include "engine/animation/Rig.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Step.h"

#include <optional>

namespace qb {

// Plays the states of a graph on its object's parts. Time, transitions and events advance with every frame, on screen
// or not; each event of a clip fires once a pass and in order, however long the step. The parts are moved only before
// drawing, so game logic that reads one calls ApplyPose first.
//
// When it stops running it goes back to the first state and forgets its triggers; flags and integers stay.
class Animator : public Copyable<Animator> {
public:
    explicit Animator(AnimationGraph::Builder builder) : Animator(AnimationGraph::Shared(builder)) {}
    explicit Animator(std::shared_ptr<const AnimationGraph> graph);

    // Fades to the state, unless it is still playing already. An unknown state throws.
    void Play(std::string_view stateName);
    // Cuts to the state's start.
    void PlayFromStart(std::string_view stateName);
    // The same, and waits until the clip has played through once or is left.
    Routine PlayToEnd(std::string stateName);

    // A name that no transition waits for is ignored.
    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    void SetInteger(std::string_view name, int value);

    const std::string& StateName() const { return state->name; }
    // How many times the state's clip has played: 0.5 in its middle, and past 1 only in a loop.
    float NormalizedTime() const { return static_cast<float>(passes + time / state->length); }

    // Listens to the events of one name. The handler takes the AnimationEvent or nothing.
    template <class Handler>
    Subscription On(const Scope& owner, std::string name, Handler handler)
    {
        return events.Subscribe(owner, [name = std::move(name), handler](const AnimationEvent& event) mutable {
            if (event.name == name)
                detail::Invoke(handler, event);
        });
    }

    // Moves on by so many seconds at the present speed. The engine calls it once a frame.
    void Advance(double seconds)
    {
        const double left = seconds * std::max(speed, 0.f);
        // Most steps reach neither an event nor the clip's end, with nothing to leave for: they only let time pass.
        if (!mayLeave && IsRunning() && !(time + left + tolerance >= nextStop)) {
            time = time + left;
            fadeLeft -= left;
            return;
        }
        Move(left);
    }
    void ApplyPose();

    void OnEnable() override;
    void OnDisable() override;

    float speed = 1;
    Event<AnimationEvent> events;

private:
    // Thirty steps of a sixtieth must reach half a second, however they are rounded.
    static constexpr double tolerance = 1e-6;

    struct Parameter {
        std::string_view name;
        bool isTrigger = false;
        int value = 0;
    };

    // Also finds when the clip next has something to do.
    void SetNextEvent(std::size_t index);
    void Move(double left);
    void Declare(const std::vector<Transition>& transitions);
    Parameter* FindParameter(std::string_view name);
    bool Take(const std::vector<Transition>& transitions, bool mayRestart);
    bool PassClipEnd();
    void Enter(const AnimationState& next, bool fade);

    std::shared_ptr<const AnimationGraph> graph;
    std::vector<Parameter> parameters;
    const AnimationState* state;
    double time = 0;
    int passes = 0;
    std::size_t nextEvent = 0;
    // The time of the next event, or the clip's end.
    double nextStop = 0;
    // Transitions are looked at only when a parameter or the state has changed.
    bool mayLeave = true;
    Rig::Moment fadingFrom;
    double fadeLeft = 0;
    std::optional<Rig> rig;
};

} // namespace qb
