#include "app/RecordLoading.h"

#include "core/config/ConfigManager.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/foundation/GameTime.h"
#include "core/foundation/SystemTime.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/storage/Preferences.h"
#include "services/CrashReportLog.h"
#include "services/analytics/CentreEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {
namespace {

void SetAside(std::string_view playerId, const std::string& damaged)
{
    int number = 1;
    while (Preferences::HasKey(BackupKey(playerId, number)))
        ++number;
    Preferences::Together([&] {
        Preferences::SetString(BackupKey(playerId, number), damaged);
        Preferences::DeleteKey(DataManager::LocalKey(playerId));
    });
}

void TraceNewPlayer()
{
    DataAnalysis::TraceEvent(analytics::UnlockGen{
        .prestige_id = 1, .gen_id = 1, .is_first_time = true, .scene_name = "MainScene", .resource_id = -1});
    DataAnalysis::AdjustEvent(1);
}

bool CanPlayEvent(const UserData& record)
{
    return record.event_userdata && record.event_sceneData && record.event_sceneTime &&
           !record.event_sceneTime->IsFinished(static_cast<double>(SystemTime::GetTime()));
}

} // namespace

std::string BackupKey(std::string_view playerId, int number)
{
    return fmt::format("damaged_{}_{}", DataManager::LocalKey(playerId), number);
}

std::shared_ptr<UserData> ReadLocalCopy(std::string_view playerId)
{
    const std::string key = DataManager::LocalKey(playerId);
    if (!Preferences::HasKey(key))
        return nullptr;
    const std::string text = Preferences::GetString(key);
    try {
        return UserData::Parse(text);
    } catch (const JsonError& error) {
        Log::Error("The record on this device is damaged and has been set aside: {}", error.what());
        CrashReportLog::Error("LocalUserDataError", error.what());
        SetAside(playerId, text);
        return nullptr;
    }
}

std::shared_ptr<UserData> ChooseRecord(std::shared_ptr<UserData> localCopy, std::shared_ptr<UserData> serverCopy)
{
    if (serverCopy->reg) {
        if (localCopy && localCopy->last_save > serverCopy->last_save && !serverCopy->__RESOLVED)
            return localCopy;
        serverCopy->__RESOLVED = false;
        return serverCopy;
    }
    if (localCopy)
        return localCopy;
    TraceNewPlayer();
    // A new player begins in the main centre, even when the last account was playing an event.
    ConfigManager::SelectMainSceneConfig();
    return NewRecord();
}

void LeaveUnplayableEvent(UserData& record)
{
    if (record.current_scene == SceneType::EventScene && !CanPlayEvent(record))
        record.current_scene = SceneType::MainScene;
}

void SelectSceneOf(UserData& record)
{
    SceneManager::Instance().currentScene = record.current_scene;

    if (record.event_sceneData && record.event_sceneData->resourceId == 0)
        record.event_resourceId = record.event_sceneData->resourceId = 1;
    Log::Info("Event Scene Resource Id = {}", record.event_sceneData ? record.event_sceneData->resourceId : -1);

    if (record.current_scene == SceneType::EventScene) {
        ConfigManager::SelectEventSceneConfig(record.event_sceneData.value().resourceId);
        ResetEventUserData(record);
    } else {
        ConfigManager::SelectMainSceneConfig();
    }
}

std::shared_ptr<UserData> NewRecord()
{
    auto record = UserData::Parse(ConfigManager::GetInitUserDataString());
    record->reg = true;
    record->reg_time = GameTime::TimeDateTime();
    return record;
}

void InitEventUserData(UserData& record)
{
    record.event_userdata = NewRecord();
}

void ResetEventUserData(UserData& record)
{
    if (!record.event_userdata || !record.event_sceneData)
        InitEventUserData(record);
}

} // namespace qb
