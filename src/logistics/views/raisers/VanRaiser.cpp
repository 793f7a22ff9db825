/*
 * Plays the van's action lists, either as one trip or as separate halves, with one coroutine for
 * each action. Driving hands control to the follower and waits until its onEnd releases
 * waitAction. Loading is a timed animation that ends by showing the package and clearing the
 * manager's flag.
 */
#include "logistics/views/raisers/VanRaiser.h"

#include "engine/animation/Animator.h"
#include "logistics/views/raisers/RaiserVanManager.h"

namespace qb {
namespace {

constexpr float drivingSpeed = 10;

} // namespace

void VanRaiser::OnCreate()
{
    package = GetObject().At("Package/Cube");
    package->SetActive(false);
    follower = GetObject().Get<PathFollower>();
    follower->onEnd = [this] { waitAction.Action(); };
    follower->SetEnabled(false);
}

void VanRaiser::Initialize(RaiserVanManager& manager, int vanIndex)
{
    raiserManager = manager;
    waitLoad = false;
    index = vanIndex;
}

void VanRaiser::Run()
{
    // The lists share their action objects, so repeating a trip copies only pointers and reuses
    // the room in trip.
    trip.assign(EnterActions.begin(), EnterActions.end());
    trip.insert(trip.end(), LeaveActions.begin(), LeaveActions.end());
    SetActions(trip);
    RunActions();
}

void VanRaiser::RunEnter()
{
    SetActions(EnterActions);
    RunActions();
}

void VanRaiser::RunLeave()
{
    // Set before the actions start, so that the manager refuses to load another van until Load
    // clears it.
    raiserManager->loadingRaiserVan = true;
    SetActions(LeaveActions);
    RunActions();
}

Routine VanRaiser::DoAction(ActionBase& action)
{
    if (const auto* start = dynamic_cast<ActionStart*>(&action)) {
        GetObject().SetPosition(start->position);
        GetObject().SetActive(true);
        co_await NextFrame();
    } else if (const auto* move = dynamic_cast<ActionMove*>(&action)) {
        co_await Drive(move);
    } else if (dynamic_cast<ActionLoad*>(&action)) {
        co_await Load();
    } else if (dynamic_cast<ActionWaitLoad*>(&action)) {
        co_await NextFrame();
        waitLoad = true;
    } else {
        co_await NextFrame();
    }
}

// The move is used through a plain pointer, so the action lists must keep it alive until the
// follower is set up.
Routine VanRaiser::Drive(const ActionMove* move)
{
    waitAction.Reset();
    follower->Reset(move->path);
    follower->speed = drivingSpeed;
    // Starts the follower from where the van stands instead of at the path's first point, so it
    // does not jump there.
    if (move->fromHere)
        follower->SetHead(GetObject().Position());
    follower->SetEnabled(true);
    co_await waitAction.Wait();
    follower->SetEnabled(false);
}

Routine VanRaiser::Load()
{
    loadingAnimator->SetTrigger("loading");
    co_await WaitSeconds(loadSeconds);
    package->SetActive(true);
    raiserManager->loadingRaiserVan = false;
}

} // namespace qb
