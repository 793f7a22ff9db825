#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/data/SimpleDataManager.h"
#include "core/foundation/GameTime.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "engine/reactive/Timer.h"
#include "engine/storage/Preferences.h"
#include "services/SDKManager.h"

namespace qb {
namespace {

// Now, but always later than the stamp before: a save that only this device has must look newer at the next start
// than the copy that it sent the server just before, though both fall in one frame or the date was set back between.
DateTime NextStamp(DateTime previous)
{
    const DateTime now = GameTime::TimeDateTime();
    if (now > previous || previous.Ticks() >= DateTime::maxTicks)
        return now;
    return DateTime::FromTicks(previous.Ticks() + 1, DateTimeKind::Utc);
}

} // namespace

std::string DataManager::LocalKey(std::string_view playerId)
{
    return std::string(UserDataKey).append(playerId);
}

void DataManager::SaveData()
{
    if (!CanSave())
        return;
    saveDataTimeId.Dispose();
    saveDataTimeId = Timer::After(load, ConfigManager::GetMiscConfig().saveGoldDelay, [this] { SaveDataToServer(); });
}

void DataManager::SaveDataToServer()
{
    if (!CanSave())
        return;
    saveDataTimeId.Dispose();
    Log::Info("SaveDataToServer");
    Upload(StoreLocally());
}

void DataManager::TutorialSaveDataToServer()
{
    if (!playable || sessionExpired)
        return;
    Log::Info("SaveDataToServer");
    Upload(StoreLocally());
}

void DataManager::SaveDataCache()
{
    if (CanSave())
        StoreLocally();
}

void DataManager::SaveCashToServer()
{
    if (!CanSave())
        return;
    mainUserData->last_save = NextStamp(mainUserData->last_save);
    // Not by current_scene, which already names the next scene while the screen fades over the old one.
    const bool inMain = userData == mainUserData;
    if (inMain || userData == mainUserData->event_userdata) {
        // An object of the one field, written into the room of the last.
        gold.Get().WriteTo(cashFigure);
        JsonWriter writer(std::move(cashText));
        writer.BeginObject();
        writer.Key(inMain ? "gold" : "event_userdata.gold");
        writer.String(cashFigure);
        writer.EndObject();
        cashText = writer.Take();
        Upload(cashText);
    }
}

const std::string& DataManager::StoreLocally()
{
    mainUserData->last_save = NextStamp(mainUserData->last_save);
    mainUserData->ToJson(storedText);
    storedKey.assign(UserDataKey).append(owner);
    Preferences::SetString(storedKey, storedText);
    return storedText;
}

void DataManager::Upload(const std::string& json)
{
    // The server files what it gets under the player who is signed in.
    if (owner == SDKManager::SDK_Ywid())
        SimpleDataManager::SetUserData(json, false);
}

} // namespace qb
