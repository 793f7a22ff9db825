#pragma once

#include "engine/reactive/Event.h"
#include "engine/reactive/Step.h"
#include "engine/scene/Component.h"

#include <deque>

// What a template can put beside an animator or a particle system, to drive it or to hear from it.
namespace qb {

// Raises one of its events for each clip event "OnAnimationEvent", chosen by that event's number.
class AnimatorEventHandler : public Component {
public:
    explicit AnimatorEventHandler(int eventCount) : Events(eventCount) {}

    void OnAnimationEvent(int index);

    std::deque<Event<>> Events;

private:
    void OnCreate() override;
};

// Passes each clip event "Event" on, with the name of its object.
class AnimationClipEvent : public Component {
public:
    void Event(int index);

    qb::Event<std::string> OnEvent;

private:
    void OnCreate() override;
};

// Plays a state of its object's animator after every `interval` seconds.
class AnimatorPlayer : public Component {
public:
    explicit AnimatorPlayer(std::string stateName, float interval = 60)
        : stateName(std::move(stateName)), interval(interval)
    {
    }

    std::string stateName;
    float interval;

private:
    void OnStart() override { Start(*this, PlayForever()); }
    Routine PlayForever();
};

// Tells when the particle system on its object has stopped.
class ParticleEndEvent : public Component {
public:
    Event<> EndEvent;

private:
    void OnCreate() override;
};

} // namespace qb
