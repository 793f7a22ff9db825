/*
 * Sets up a fresh record, the managers and an empty scene for a chosen centre, and steps them
 * frame by frame. The fixture is itself the FleetScene that the fleet is given: it creates the
 * vans and progress bars under the content node and notes what the doors do. Tests call Open first
 * and then Tick, Drive or DriveUntil; a further Open starts anew.
 */
#pragma once

#include "core/config/ConfigManager.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/json/JsonMapper.h"
#include "logistics/art/yard/Yard.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"
#include "logistics/views/Van.h"
#include "support/EngineTest.h"
#include "support/FactoryTables.h"

namespace qb {

// A test of the real fleet, vans and conveyor, in which it stands in for the map.
class YardTest : public EngineTest, public FleetScene {
public:
    // The defaults give the first centre without an event, with one place and the lowest count
    // level.
    struct Centre {
        int index = 1;
        std::string eventId;
        int places = 1;
        int countLevel = 1;
    };

    // Keeps the last progress for a test to read; -1 means that it was never shown.
    struct Bar : UnloadingBar {
        void ShowProgress() override { value = 0; }
        void UpdateProgress(float next) override { value = next; }
        void Destory() override { GetObject().Destroy(); }
        float value = -1;
    };

protected:
    YardTest() { FactoryTables().Load(); }

    // As a load of the record does it.
    void Open(const Centre& centre)
    {
        // Empty before the first Open. The frames that follow let the old content go before its
        // successor is built.
        if (content)
            content->Destroy();
        RunFrames();
        content = Instantiate(Node("Content"));
        doors = {};
        createdVans = 0;

        DataManager& data = DataManager::Instance();
        // A new record each time, so nothing carries over from the centre opened before.
        data.userData = std::make_shared<UserData>(FromJson<UserData>(ConfigManager::GetInitUserDataString()));
        data.mainUserData = data.userData;
        data.userData->prestige_index = centre.index;
        SceneManager::Instance().resourceId = centre.eventId;
        for (Reactive<int>* level : {&data.vanCargoLevel, &data.conveyorLevel, &data.conveyorOutStock})
            level->Set(1);
        data.conveyorInStock.Set(centre.places);
        data.vanCountLevel.Set(centre.countLevel);

        // The managers start only after the record has been filled, and the fleet comes last, as
        // it is handed the content under which CreateVan places its vans.
        GeneratorManager::Instance().Initialize();
        Fleet().InitData();
        ConveyorManager::Instance().InitData();
        Fleet().Initialize(*content, *this);
    }

    void Tick()
    {
        // The data is updated before the frame is run, so the views see this tick's state.
        Fleet().UpdateData(Time::Delta());
        if (conveyorRuns)
            ConveyorManager::Instance().UpdateData(Time::Delta());
        RunFrames();
    }

    void Drive(int seconds)
    {
        for (int frame = 0; frame < seconds * Time::framesPerSecond; ++frame)
            Tick();
    }

    bool DriveUntil(const std::function<bool()>& condition, int seconds = 120)
    {
        // The condition is tested before each tick, so one that already holds costs no frame. The
        // test after the loop also accepts one that the last tick fulfils.
        for (int frame = 0; frame < seconds * Time::framesPerSecond && !condition(); ++frame)
            Tick();
        return condition();
    }

    static VanManager& Fleet() { return VanManager::Instance(); }
    static FleetVan& VanAt(std::size_t index) { return *Fleet().Vans().at(index); }

    FleetVan& CreateVan() override
    {
        ++createdVans;
        return Instantiate(art::VanPrefab(), content.Get()).Get<Van>();
    }
    void SetDoor(YardDoor door, bool open) override { doors[static_cast<int>(door)] = open; }
    UnloadingBar& CreateProgress(Vec3) override { return Instantiate(Node().With<Bar>(), content.Get()).Get<Bar>(); }

    Ref<GameObject> content;
    // Indexed by the value of YardDoor; true is open.
    std::array<bool, 3> doors{};
    int createdVans = 0;
    bool conveyorRuns = true;
};

} // namespace qb
