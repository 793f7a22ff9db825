/*
 * Sets up the tables, a player's record and the managers for rule tests, without launching the
 * game. The fixture is itself the ManagerStarter, so a start asked for through that port reaches
 * the list of managers below.
 */
#pragma once

#include "core/data/DataManager.h"
#include "core/data/DataTest.h"
#include "core/ports/ManagerStarter.h"
#include "economy/BonusCoinsManager.h"
#include "economy/CardManager.h"
#include "economy/PrestigeManager.h"
#include "economy/TaskManager.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/MapManager.h"
#include "logistics/model/VanManager.h"

namespace qb {

// A test of the centre's rules with no view. It changes `record`, a new player's, and `tables`, and then calls Load.
class RulesTest : public DataTest, ManagerStarter {
protected:
    RulesTest() { Port<ManagerStarter>::Provide(scope, *this); }

    void Load()
    {
        // The tables come first, since the record and the managers are set up against them.
        // Changes to `tables` made after this have no effect until the next Load.
        tables.Load();
        data.InitUserData(record);
        data.InitDataEvent();
    }

    // Ids count from 1, so Line(1) is the generator at index 0. An id beyond the last makes `at`
    // throw.
    Generator& Line(int id) { return lines.Generators().at(id - 1); }
    double Gold() const { return data.gold.Get().ToDouble(); }

    FactoryTables tables;
    // Parsed anew for each test, so changes to it do not carry over.
    std::shared_ptr<UserData> record = UserData::Parse(ConfigManager::GetInitUserDataString());
    DataManager& data = DataManager::Instance();
    GeneratorManager& lines = GeneratorManager::Instance();
    ConveyorManager& conveyor = ConveyorManager::Instance();

private:
    void StartManagers() override
    {
        PrestigeManager::Instance().Initialize();
        lines.Initialize();
        CardManager::Instance().Initialize();
        VanManager::Instance().InitData();
        conveyor.InitData();
        TaskManager::Instance().InitData();
        BonusCoinsManager::Instance().Initialize();
        MapManager::Instance().Initialize();
    }
};

} // namespace qb
