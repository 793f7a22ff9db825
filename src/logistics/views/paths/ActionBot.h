#pragma once

#include "engine/reactive/Step.h"
#include "engine/scene/Component.h"

#include <vector>

namespace qb {

// One thing for a bot to do. Each kind of bot derives the records that it understands.
struct ActionBase {
    virtual ~ActionBase() = default;
};

// A scene object that works through a list of actions, one after the other.
class ActionBot : public Component {
public:
    using ActionList = std::vector<std::shared_ptr<ActionBase>>;

    // The list is copied into the room of the last one.
    void SetActions(const ActionList& newActions, std::function<void(ActionBot&)> whenStopped = {});
    // Runs at once, up to the first wait.
    void RunActions();
    bool IsStop() const { return stop; }

protected:
    // The action lives until its step has ended. An action with nothing to wait for awaits NextFrame.
    virtual Routine DoAction(ActionBase& action) = 0;

    // Setting it ends the run after the present action.
    bool stop = true;
    Subscription actionRoutine;

private:
    Routine Actions();

    ActionList actions;
    std::function<void(ActionBot&)> onStop;
    int runsStarted = 0;
};

} // namespace qb
