/*
 * Runs a graph for one object in two phases of the frame: Advance moves time on, fires events and
 * takes transitions, and ApplyPose later has the rig show the result. Advance calls Move only when
 * a stop is reached or a transition may apply. Move then goes from stop to stop, and each change
 * of state passes through Enter, which resets the clock and notes the moment to fade from.
 * Conditions are resolved to parameter slots at construction, so checking them needs no search by
 * name.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ActiveList.h"

namespace qb {
namespace {

// States that hand over to each other without any time passing would never end a step.
constexpr int mostMovesInAnInstant = 64;

struct Animators {
    Animators()
    {
        Engine::Get().On(Phase::Animation).Subscribe(scope, [this] {
            running.ForEach([](Animator& animator) { Guard("animator", [&] { animator.Advance(Time::Delta()); }); });
        });
        Engine::Get().On(Phase::Pose).Subscribe(scope, [this] {
            running.ForEach([](Animator& animator) { Guard("animator", [&] { animator.ApplyPose(); }); });
        });
    }

    Scope scope;
    ActiveList<Animator> running;
};

} // namespace

Animator::Animator(std::shared_ptr<const AnimationGraph> sharedGraph)
    : graph(std::move(sharedGraph)), state(&graph->States().at(0))
{
    SetNextEvent(0);
    Declare(graph->TransitionsFromAny());
    for (const AnimationState& each : graph->States()) {
        Declare(each.transitions);
        Declare(each.endTransitions);
    }
}

void Animator::Declare(const std::vector<Transition>& transitions)
{
    for (const Transition& transition : transitions) {
        // A misspelt target throws here, and not in the middle of play.
        transition.to = &graph->At(transition.target);
        for (const When& condition : transition.conditions) {
            // The parameter keeps a view of a name that lives in the graph, which this animator
            // holds on to. The slot is an index because the vector may move as it grows. Writing
            // it to the shared graph is harmless to other animators, as they declare in the same
            // order and get the same number.
            const Parameter* found = FindParameter(condition.parameter);
            if (!found) {
                parameters.push_back({condition.parameter, condition.isTrigger});
                found = &parameters.back();
            }
            condition.slot = static_cast<std::size_t>(found - parameters.data());
        }
    }
}

Animator::Parameter* Animator::FindParameter(std::string_view name)
{
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? nullptr : &*found;
}

void Animator::SetInteger(std::string_view name, int value)
{
    if (Parameter* parameter = FindParameter(name)) {
        parameter->value = value;
        mayLeave = true;
    }
}

void Animator::Play(std::string_view stateName)
{
    // A clip that stands at its end counts as finished, so asking for it again replays it.
    if (state->name != stateName || time >= state->length)
        Enter(graph->At(stateName), true);
}

void Animator::PlayFromStart(std::string_view stateName)
{
    Enter(graph->At(stateName), false);
}

Routine Animator::PlayToEnd(std::string stateName)
{
    const Ref<Animator> self = this;
    PlayFromStart(stateName);
    // The reference is tested first after each wait, before any member is read. A looping clip
    // also ends the wait, because a finished pass counts as 1 in NormalizedTime.
    while (self && StateName() == stateName && NormalizedTime() < 1)
        co_await NextFrame();
}

void Animator::Enter(const AnimationState& next, bool fade)
{
    // Taken before state and time are overwritten. The moment is frozen, so the old clip does not
    // play on during the fade.
    fadingFrom = {state, static_cast<float>(time)};
    fadeLeft = fade ? next.fadeSeconds : 0;
    state = &next;
    time = 0;
    passes = 0;
    SetNextEvent(0);
    mayLeave = true;
}

bool Animator::Take(const std::vector<Transition>& transitions, bool mayRestart)
{
    const auto holds = [this](const When& when) { return parameters[when.slot].value == when.value; };
    for (const Transition& transition : transitions) {
        if (!std::ranges::all_of(transition.conditions, holds))
            continue;
        // Without this, a transition from any state whose flag stays set would keep restarting the
        // state it has already led to.
        if (!mayRestart && transition.target == state->name &&
            std::ranges::none_of(transition.conditions, &When::isTrigger))
            continue;
        // Triggers are cleared only once the whole transition is known to apply, so one that fails
        // on another condition leaves them set.
        for (const When& condition : transition.conditions)
            if (condition.isTrigger)
                parameters[condition.slot].value = 0;
        Enter(transition.to ? *transition.to : graph->At(transition.target), true);
        return true;
    }
    return false;
}

void Animator::SetNextEvent(std::size_t index)
{
    nextEvent = index;
    nextStop = index < state->events.size() ? state->events[index].time : state->length;
}

// Answers whether there is more to play.
bool Animator::PassClipEnd()
{
    // Tried before looping, so a looping clip can leave at the end of a pass. A clip standing at
    // its end comes here on every step, so conditions met later still let it go.
    if (Take(state->endTransitions, true))
        return true;
    if (!state->loops)
        return false;
    time = 0;
    SetNextEvent(0);
    ++passes;
    return true;
}

// Goes from one moment of note to the next: an event, or the clip's end. Handlers may change anything on the way.
void Animator::Move(double left)
{
    for (int moves = 0; IsRunning() && moves < mostMovesInAnInstant; ++moves) {
        // The flag is cleared before the look, because Enter sets it again to have the new state's
        // own transitions checked on the next turn.
        if (std::exchange(mayLeave, false) &&
            (Take(graph->TransitionsFromAny(), false) || Take(state->transitions, false)))
            continue;

        const AnimationEvent* event = nextEvent < state->events.size() ? &state->events[nextEvent] : nullptr;
        const double stop = nextStop;
        // Reaching a stop puts time exactly on it and carries the rest on. In a clip of 0.6
        // seconds with an event at 0.3, a step of 0.5 from 0.25 fires the event with 0.45 left,
        // reaches the end with 0.15 left, and plays those in the next state.
        const bool reached = time + left + tolerance >= stop;
        const double step = reached ? stop - time : left;
        time = reached ? stop : time + step;
        left = std::max(left - step, 0.0);
        fadeLeft -= step;
        if (!reached)
            return;
        // The limit counts only turns in which no time passes, so a long step may cross many
        // stops.
        if (step > 0)
            moves = 0;

        if (event) {
            // Moved on before the handlers run, since one of them may enter another state, whose
            // own next event must not be overwritten.
            SetNextEvent(nextEvent + 1);
            events.Raise(*event);
        } else if (!PassClipEnd()) {
            // The clip stands still, but a fade into it still runs out.
            fadeLeft -= left;
            return;
        }
    }
}

void Animator::ApplyPose()
{
    if (!rig)
        rig.emplace(*graph, GetObject());
    // With a fade of 0.12 seconds and 0.03 left, the blend is 0.75. A state with no fade time
    // never gets to the division.
    const float blend = fadeLeft > 0 ? 1 - static_cast<float>(fadeLeft) / state->fadeSeconds : 1;
    rig->Show(fadingFrom, {state, static_cast<float>(time)}, blend);
}

void Animator::OnEnable()
{
    Global<Animators>().running.Add(*this);
}

void Animator::OnDisable()
{
    Global<Animators>().running.Remove(*this);
    // No pose is applied here, and flags keep their values, so the first step after a restart may
    // leave the first state at once.
    Enter(graph->States().front(), false);
    for (Parameter& parameter : parameters)
        if (parameter.isTrigger)
            parameter.value = 0;
}

} // namespace qb
