/*
 * Sends an actor through its controller's behaviours for as long as it is active, in one coroutine
 * that Active starts and DeActive disposes. Each behaviour reports its kind through DoEffect,
 * which turns it into animator settings, while an event from the cup's animation plays the
 * drinking sound.
 */
#include "logistics/views/coffee/CoffeeWorker.h"

#include "core/ports/Sounds.h"
#include "economy/coffee/CoffeeMachineManager.h"
#include "engine/core/Time.h"
#include "logistics/views/coffee/Behaviors.h"
#include "logistics/views/lines/AnimatorEvent.h"

namespace qb {
namespace {

void CoffeeEventFunc(const std::string& eventName, const GameObject&)
{
    if (eventName == "DrinkCoffee")
        Sounds::Play("drink_coffee");
}

} // namespace

void CoffeeWorker::OnCreate()
{
    if (coffeeEvent)
        coffeeEvent->EventString.Subscribe(*this, &CoffeeEventFunc);
}

void CoffeeWorker::Init()
{
    ActorBase::Init();
    if (behaviorController)
        behaviorController->Init(*this);
}

void CoffeeWorker::Active()
{
    ActorBase::Active();
    Reset();
    // Ends the routine of an earlier Active, so that a second call does not leave two rounds
    // moving the same actor.
    actionRoutine.Dispose();
    actionRoutine = Start(*this, RunActions());
}

void CoffeeWorker::DeActive()
{
    ActorBase::DeActive();
    actionRoutine.Dispose();
}

bool CoffeeWorker::IsAvailable() const
{
    return behaviorController && behaviorController->IsAvailable() &&
           CoffeeMachineManager::Instance().ActiveState.Get();
}

Routine CoffeeWorker::RunActions()
{
    while (isActive) {
        if (!IsAvailable()) {
            // Availability is polled, so a worker may set off up to about a second after coffee
            // becomes available.
            co_await WaitSeconds(1);
            continue;
        }
        // The exchange clears the flag as it reads it, so the wait comes once after each Reset and
        // later rounds start without it.
        if (std::exchange(isFristRun, false))
            co_await WaitSeconds(fristWaitTime);
        const std::int64_t firstFrame = Time::Frame();
        co_await behaviorController->DoActions();
        // A round with nothing in it would otherwise never let the frame end.
        if (Time::Frame() == firstFrame)
            co_await NextFrame();
    }
}

void CoffeeWorker::DoEffect(EnumState state)
{
    if (state == EnumState::None || state == EnumState::Born)
        return;
    // Idle and Coffee share the standing pose at normal speed; Coffee only adds the cup's clip
    // below.
    const bool walks = state == EnumState::Move;
    animator->speed = walks ? 1.5f : 1;
    animator->SetBool("pause", !walks);
    if (walks)
        animator->Play("walk");
    else
        animator->SetTrigger("idle1");
    if (state == EnumState::Coffee && coffeeAnimator)
        coffeeAnimator->Play("coffee_icon");
}

} // namespace qb
