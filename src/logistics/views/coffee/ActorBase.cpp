/*
 * Switches an actor's object on and off together with its agent, if it has one, and passes each
 * update on to that agent; running the controller is left to derived classes.
 */
#include "logistics/views/coffee/ActorBase.h"

#include "logistics/views/coffee/AIAgent.h"

namespace qb {

void ActorBase::Init()
{
    GetObject().SetActive(false);
}

void ActorBase::Active()
{
    if (aIAgent)
        aIAgent->Active();
    GetObject().SetActive(true);
    isActive = true;
}

void ActorBase::DeActive()
{
    if (aIAgent)
        aIAgent->DeActive();
    GetObject().SetActive(false);
    isActive = false;
}

void ActorBase::Update()
{
    if (aIAgent)
        aIAgent->OnUpdate();
}

} // namespace qb
