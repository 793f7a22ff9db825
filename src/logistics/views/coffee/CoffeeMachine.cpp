/*
 * Ties the coffee corner's scene objects to the state of the coffee machine manager. InitView
 * subscribes to unlocking, brewing and the running buff; unlocking opens the shop, which prepares
 * the barista and activates him when the permanent buff is owned. Clicks and focus are handled
 * apart from that.
 */
#include "logistics/views/coffee/CoffeeMachine.h"

#include "core/data/DataManager.h"
#include "core/ports/Panels.h"
#include "economy/coffee/CoffeeMachineManager.h"
#include "engine/particles/ParticleSystem.h"
#include "logistics/scene/FocusPlane.h"
#include "logistics/scene/Map.h"
#include "logistics/views/coffee/CoffeeWorker.h"
#include "services/analytics/CoffeeEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {

void CoffeeMachine::InitView()
{
    CoffeeMachineManager& manager = CoffeeMachineManager::Instance();
    manager.UnlockedState.Subscribe(*this, [this](bool isUnlocked) {
        CoffeeShop->SetActive(isUnlocked);
        if (isUnlocked)
            OpenShop();
    });
    manager.CoffeeMakeEvent.Subscribe(*this, [this] { animator->Play("coffee"); });
    manager.ActiveState.Subscribe(*this, [this](bool isActive) { isActive ? StartCoffee() : StopCoffee(); });
}

void CoffeeMachine::OpenShop()
{
    // Init hides the barista and Active shows him, so Init has to come first; the other way round,
    // an owned buff would leave him hidden.
    coffeeMan->Init();
    Map::Instance()->ActiveCoffeeWorker();
    DataManager::Instance().coffeeBuff.Subscribe(*this, [this](bool isOwned) {
        if (isOwned)
            coffeeMan->Active();
    });
}

void CoffeeMachine::StartCoffee()
{
    if (particle)
        particle->Play();
    Map::Instance()->ResetCoffeeWorker();
}

void CoffeeMachine::StopCoffee()
{
    // Only the steam is stopped here. A CoffeeWorker reads ActiveState itself before each round,
    // and so finishes the one it is on.
    if (particle)
        particle->Stop();
}

void CoffeeMachine::MouseUp()
{
    // While the machine is locked, a click neither opens the panel nor is traced.
    if (!CoffeeMachineManager::Instance().UnlockedState.Get())
        return;
    Panels::Open(PanelType::CoffeeMachinePanel);
    DataAnalysis::TraceEvent(analytics::ClickTheCafe{});
}

void CoffeeMachine::SetFocus()
{
    GetObject().Get<FocusPlane>("FocusPlane").Show();
}

void CoffeeMachine::UnFocus()
{
    GetObject().Get<FocusPlane>("FocusPlane").Hide();
}

} // namespace qb
