#include "app/AppCenter.h"
#include "economy/BonusCoinsManager.h"
#include "economy/CardManager.h"
#include "economy/PrestigeManager.h"
#include "economy/TaskManager.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/MapManager.h"
#include "logistics/model/VanManager.h"

namespace qb {

// At every load of a record. The order matters: each manager reads the record, the tables and those before it.
void AppCenter::StartManagers()
{
    PrestigeManager::Instance().Initialize();
    GeneratorManager::Instance().Initialize();
    CardManager::Instance().Initialize();
    VanManager::Instance().InitData();
    ConveyorManager::Instance().InitData();
    TaskManager::Instance().InitData();
    BonusCoinsManager::Instance().Initialize();
    MapManager::Instance().Initialize();
}

} // namespace qb
