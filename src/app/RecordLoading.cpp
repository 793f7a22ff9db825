/*
 * Reads a player's record from the device and from the server's reply, puts the copies in the
 * order in which they should be tried, and selects the scene and configuration for the one being
 * tried. The readers give a null record for text that does not parse, and ChooseRecords works from
 * what is left. Text that cannot be read or played is kept in Preferences under numbered keys. The
 * selected scene is shared by the whole game, so trying another copy selects anew over the one
 * before.
 */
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

// Under the first free number of the key, unless that text is already kept.
void Keep(std::string (*key)(std::string_view, int), std::string_view playerId, const std::string& text)
{
    // With 1 and 2 taken by other texts, a new one goes under 3, while a text equal to the second
    // is not stored again. The same damaged record thus takes one key, however often the game
    // starts.
    int number = 1;
    for (; Preferences::HasKey(key(playerId, number)); ++number)
        if (Preferences::GetString(key(playerId, number)) == text)
            return;
    Preferences::SetString(key(playerId, number), text);
}

void SetAside(std::string_view playerId, const std::string& damaged)
{
    // The text is kept before its key is deleted, so at no point is it under neither. With the key
    // gone, the next start finds no local copy instead of the same damage.
    Preferences::Together([&] {
        Keep(BackupKey, playerId, damaged);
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
    // The order matters: the time is looked into only once it is known to be there. A finished
    // event counts as unplayable.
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
        // Only text that does not parse loses its key. A copy that parses but fails later goes
        // through KeepAside, which leaves the stored text in place.
        SetAside(playerId, text);
        return nullptr;
    }
}

std::string ServerBackupKey(std::string_view playerId, int number)
{
    return fmt::format("damaged_server_{}_{}", playerId, number);
}

ServerCopy ReadServerCopy(const Json& reply)
{
    // The text is set before the parsing, so KeepAside has it even when the record stays null.
    ServerCopy copy{.text = reply.Dump()};
    try {
        copy.record = UserData::Parse(copy.text);
    } catch (const JsonError& error) {
        Log::Error("The server's record cannot be read: {}", error.what());
        CrashReportLog::Error("ServerUserDataError", error.what());
    }
    return copy;
}

std::vector<RecordCopy> ChooseRecords(std::shared_ptr<UserData> localCopy, const ServerCopy& serverCopy)
{
    using Source = RecordCopy::Source;
    std::vector<RecordCopy> copies;
    const auto add = [&](const std::shared_ptr<UserData>& record, Source source) {
        if (record)
            copies.push_back({.record = record,
                              .source = source,
                              .text = source == Source::Server ? serverCopy.text : record->ToJson()});
    };
    const std::shared_ptr<UserData>& server = serverCopy.record;
    if (server && server->reg) {
        // The device goes first only if it saved later: 10:05 against 10:00 puts it first, equal
        // times put the server first. The flag overrules this and has to be read here, before it
        // is cleared.
        const bool localFirst = localCopy && localCopy->last_save > server->last_save && !server->__RESOLVED;
        // The flag is the server's ruling on its own copy; a copy taken from it no longer carries it.
        server->__RESOLVED = false;
        if (localFirst)
            add(localCopy, Source::Device);
        add(server, Source::Server);
        if (!localFirst)
            add(localCopy, Source::Device);
        return copies;
    }
    // The server has no registered record here. A device copy is then played alone. With neither a
    // device copy nor a readable server record the list stays empty, so that the load fails and a
    // player whose record is unreadable is not given a new one.
    if (localCopy || !server) {
        add(localCopy, Source::Device);
        return copies;
    }
    TraceNewPlayer();
    // A new player begins in the main centre, even when the last account was playing an event.
    ConfigManager::SelectMainSceneConfig();
    add(NewRecord(), Source::New);
    return copies;
}

std::shared_ptr<UserData> ChooseRecord(std::shared_ptr<UserData> localCopy, std::shared_ptr<UserData> serverCopy)
{
    // The server's text is left out, as only the record is returned.
    const std::vector<RecordCopy> copies = ChooseRecords(std::move(localCopy), {.record = std::move(serverCopy)});
    return copies.empty() ? nullptr : copies.front().record;
}

// A new record is not kept, since it can be made from the configuration again.
void KeepAside(std::string_view playerId, const RecordCopy& copy)
{
    // The text as stored, with whatever members this version does not know.
    if (const std::string key = DataManager::LocalKey(playerId);
        copy.source == RecordCopy::Source::Device && Preferences::HasKey(key))
        Keep(BackupKey, playerId, Preferences::GetString(key));
    else if (copy.source == RecordCopy::Source::Device)
        Keep(BackupKey, playerId, copy.text);
    else if (copy.source == RecordCopy::Source::Server)
        Keep(ServerBackupKey, playerId, copy.text);
}

// Has to run before SelectSceneOf, which takes the event's scene data for granted when the record
// stands in the event scene and would throw without it.
void LeaveUnplayableEvent(UserData& record)
{
    if (record.current_scene == SceneType::EventScene && !CanPlayEvent(record))
        record.current_scene = SceneType::MainScene;
}

void SelectSceneOf(UserData& record)
{
    SceneManager::Instance().currentScene = record.current_scene;

    // An id of 0 becomes 1 in both places before it is used below to select the event's
    // configuration.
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

// Built from the configuration selected at the time, so the scene has to be chosen first, as
// ChooseRecords and SelectSceneOf do.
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
    // Leaves existing event data as it is. After LeaveUnplayableEvent both parts are there, but a
    // scene switch does not call that and may arrive without `event_userdata`.
    if (!record.event_userdata || !record.event_sceneData)
        InitEventUserData(record);
}

} // namespace qb
