/*
 * Works through a list of actions in one routine, awaiting each in turn, and calls onStop when the
 * list ends or stop is set.
 */
#include "logistics/views/paths/ActionBot.h"

namespace qb {

void ActionBot::SetActions(const ActionList& newActions, std::function<void(ActionBot&)> whenStopped)
{
    actions = newActions;
    onStop = std::move(whenStopped);
}

void ActionBot::RunActions()
{
    actionRoutine = Start(*this, Actions());
}

Routine ActionBot::Actions()
{
    const int run = ++runsStarted;
    stop = false;
    for (std::size_t index = 0; !stop && index < actions.size(); ++index) {
        const std::shared_ptr<ActionBase> action = actions[index];
        co_await DoAction(*action);
    }
    // Called through a copy, since the callback may itself call SetActions and replace onStop.
    if (const auto stopped = onStop)
        stopped(*this);
    // The callback may have sent the bot off again.
    if (run == runsStarted) {
        stop = true;
        actionRoutine = {};
    }
}

} // namespace qb
