/*
 * Sets up the economy, logistics and service managers in one straight pass, reaching each through
 * its Instance(). The calls run one after another and none returns a result that is looked at, so
 * a manager that throws ends the pass and leaves those below it without their setup. The pass runs
 * again for a record loaded later, so a setup call cannot count on being the first.
 */
#include "app/AppCenter.h"
#include "economy/BonusCoinsManager.h"
#include "economy/BoxManager.h"
#include "economy/CardManager.h"
#include "economy/OfflineManager.h"
#include "economy/PrestigeManager.h"
#include "economy/TaskManager.h"
#include "economy/TechManager.h"
#include "economy/TimeProfitManager.h"
#include "economy/buffs/BuffManager.h"
#include "economy/coffee/CoffeeMachineManager.h"
#include "economy/events/EventSceneManager.h"
#include "economy/offers/AdDialManager.h"
#include "economy/offers/AdDoubleManager.h"
#include "economy/offers/AdGemManager.h"
#include "economy/offers/AdSpeedUpManager.h"
#include "economy/offers/AdVanPackageManager.h"
#include "economy/offers/VipActorManager.h"
#include "economy/store/IAPManager.h"
#include "economy/store/ShopPackageManager.h"
#include "economy/tutorial/TutorialManager.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/MapManager.h"
#include "logistics/model/VanManager.h"
#include "services/EMailManager.h"
#include "services/RatingManager.h"

namespace qb {

// At every load of a record. The order matters: each manager reads the record, the tables and those before it.
void AppCenter::StartManagers()
{
    // A new manager goes below those whose state its setup reads. A line may move up only if its
    // setup uses nothing of the managers it passes, since at that point they have not yet taken in
    // this record.
    TutorialManager::Instance().InitData();
    TimeProfitManager::Instance().Initialize();
    PrestigeManager::Instance().Initialize();
    IAPManager::Instance().Initialize();
    GeneratorManager::Instance().Initialize();
    CardManager::Instance().Initialize();
    BoxManager::Instance().Initialize();
    VanManager::Instance().InitData();
    ConveyorManager::Instance().InitData();
    TaskManager::Instance().InitData();
    TechManager::Instance().Initialize();
    AdDoubleManager::Instance().InitData();
    AdVanPackageManager::Instance().InitData();
    BonusCoinsManager::Instance().Initialize();
    VipActorManager::Instance().Initialize();
    AdSpeedUpManager::Instance().Initialize();
    AdDialManager::Instance().Initialize();
    AdGemManager::Instance().Initialize();
    OfflineManager::Instance().Initialize();
    RatingManager::Instance().Initialize();
    MapManager::Instance().Initialize();
    EventSceneManager::Instance().Initialize();
    ShopPackageManager::Instance().Initialize();
    BuffManager::Instance().Initialize();
    CoffeeMachineManager::Instance().Initialize();
    EMailManager::Instance().Initialize();
}

} // namespace qb
