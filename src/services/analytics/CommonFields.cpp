#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "economy/events/EventSceneManager.h"
#include "services/analytics/ParameterBase.h"

// Everything here is read from the save record, not from the managers, so that an event can be traced at any moment of
// a load. Before the first record, the figures are those of a player who has nothing.
namespace qb::analytics {
namespace {

int LastUnlockedLine(const UserData* record)
{
    int id = 1;
    if (record) {
        for (const GeneratorData& line : record->generators)
            id = line.countLevel > 0 && line.timeLevel > 0 ? line.id : id;
    }
    return id;
}

} // namespace

Parameter::Value CurrentValue(CommonField field)
{
    const UserData* played = DataManager::Instance().userData.get();
    switch (field) {
    case CommonField::PrestigeId:
        return played ? played->prestige_index : 0;
    case CommonField::GenId:
        return LastUnlockedLine(played);
    case CommonField::MaxGenId:
        return played ? played->history_max_generator_id : 0;
    case CommonField::SceneName:
        return SceneManager::Instance().SceneName();
    case CommonField::ResourceId:
        return EventSceneManager::ResourceId();
    }
    return nullptr;
}

} // namespace qb::analytics
