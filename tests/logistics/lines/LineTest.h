/*
 * Gives tests of lines a ready player: it loads the tables, builds the user data in memory, starts
 * the managers on it and makes a canvas for the views. The order matters, as the managers are
 * started on data that must already be filled in. Tests then set a line's figures with Staff and
 * put its view into the scene with Show.
 */
#pragma once

#include "core/config/ConfigManager.h"
#include "core/data/DataManager.h"
#include "economy/CardManager.h"
#include "economy/PrestigeManager.h"
#include "economy/TaskManager.h"
#include "engine/json/JsonMapper.h"
#include "engine/ui/Builders.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"
#include "logistics/views/lines/GeneratorView.h"
#include "support/EngineTest.h"
#include "support/FactoryTables.h"

namespace qb {

// A test of real lines and their views in the last centre, with no map and no deliveries. All but the last are bought.
class LineTest : public EngineTest {
protected:
    static constexpr int lockedLine = floorPlan::maxLines;

    LineTest()
    {
        FactoryTables().Load();
        DataManager& data = DataManager::Instance();
        data.userData = std::make_shared<UserData>(FromJson<UserData>(ConfigManager::GetInitUserDataString()));
        // Both pointers share one object, so a change made through either is seen through the
        // other.
        data.mainUserData = data.userData;
        data.userData->prestige_index = 9;
        data.totalMultipleIncomeA.Set(1);
        data.userData->generators.clear();
        // Stops one short of the last line, which leaves lockedLine for tests that need one not
        // yet bought.
        for (int id = 1; id < lockedLine; ++id)
            data.userData->generators.push_back({.id = id, .countLevel = 1, .timeLevel = 1});
        for (Reactive<int>* level : {&data.vanCargoLevel, &data.vanCountLevel, &data.conveyorLevel,
                                     &data.conveyorInStock, &data.conveyorOutStock})
            level->Set(1);

        PrestigeManager::Instance().Initialize();
        GeneratorManager::Instance().Initialize();
        CardManager::Instance().Initialize();
        VanManager::Instance().InitData();
        ConveyorManager::Instance().InitData();
        TaskManager::Instance().InitData();
        worldUi = Instantiate(ui::WorldCanvas("WorldUi"));
    }

    // There must be a line with this id, as the result is dereferenced unchecked.
    static Generator& Line(int id) { return *GeneratorManager::Instance().GetGenerator(id); }

    GameObject& Show(int id)
    {
        GameObject& object = Instantiate(Prefab::Load("Quellbrook/Prefabs/Generator/Generator"));
        object.SetPosition(floorPlan::Line(id));
        object.Get<GeneratorView>().Initialize(id, *worldUi);
        return object;
    }

    // Writes the line's figures directly, past its levels, so that a test can have a crew or pace
    // which no purchase led to.
    static void Staff(int id, int slots, float speed, double waiting)
    {
        Line(id).PorvellCount.Set(slots);
        Line(id).TimeLevelSpeed.Set(speed);
        Line(id).ToBeSortedCount.Set(waiting);
    }

    Ref<GameObject> worldUi;
};

} // namespace qb
