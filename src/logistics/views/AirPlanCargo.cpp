/*
 * Sends a vehicle round after round along a route: start, move, load, move on. OnStart joins the
 * sections into one path and sets the list of actions, which DoAction turns into coroutines one by
 * one, and a timer starts the list again. `distance` hands the stopping point of one move to the
 * next, so Reset must clear it before a new round.
 */
#include "logistics/views/AirPlanCargo.h"

#include "engine/reactive/Timer.h"

namespace qb {
namespace {

constexpr float loadSeconds = 5;

} // namespace

void AirPlanCargo::OnCreate()
{
    follower->SetEnabled(true);
    // Negative because the dollies trail: with the defaults they follow at 3, 5, 7 and so on
    // behind the vehicle.
    follower->AdditionLength = -packageLength;
    follower->AdditionBegin = -headLength;
}

void AirPlanCargo::OnStart()
{
    std::vector<Path> sections;
    for (const Ref<GameObject>& section : pathes)
        sections.push_back(GetPathFromPoints(*section));
    path.Append(sections);
    follower->GetObject().SetPosition(path.GetHeadPosition());

    // The first move needs at least one entry in `pathes`, as front() has nothing to return
    // otherwise.
    SetActions({std::make_shared<ActionStart>(), std::make_shared<ActionMove>(sections.front().Length(), false),
                std::make_shared<ActionLoad>(loadSeconds), std::make_shared<ActionMove>(path.Length(), true)});
    RunActions();
    Timer::Every(*this, interval, [this] {
        // A run that takes longer than the interval is left to finish.
        if (!IsStop())
            return;
        Reset();
        RunActions();
    });
}

void AirPlanCargo::Reset()
{
    distance = 0;
    length = headLength;
}

Routine AirPlanCargo::DoAction(ActionBase& action)
{
    if (const auto* move = dynamic_cast<ActionMove*>(&action))
        co_await Move(move->endDistance + (move->appendLength ? length : 0));
    else if (const auto* load = dynamic_cast<ActionLoad*>(&action))
        co_await Load(load->time);
    else if (dynamic_cast<ActionStart*>(&action))
        co_await StartRun();
}

Routine AirPlanCargo::StartRun()
{
    co_await NextFrame();
    ShowPackages(false);
}

Routine AirPlanCargo::Move(float endDistance)
{
    // Cleared before the follower sets off, so that the end of an earlier move cannot satisfy this
    // wait.
    waitAction.Reset();
    follower->Reset(path, distance, endDistance);
    follower->onEnd = [this] { waitAction.Action(); };
    follower->Addition = hand;
    follower->SetEnabled(true);
    co_await waitAction.Wait();
    distance = endDistance;
    follower->SetEnabled(false);
}

Routine AirPlanCargo::Load(float seconds)
{
    co_await WaitSeconds(seconds);
    ShowPackages(true);
}

void AirPlanCargo::ShowPackages(bool shown)
{
    for (const Ref<GameObject>& package : packages)
        package->SetActive(shown);
}

} // namespace qb
