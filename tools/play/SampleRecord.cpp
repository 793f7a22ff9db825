#include "play/SampleRecord.h"

#include "app/RecordLoading.h"
#include "core/data/DataManager.h"
#include "core/data/SimpleDataManager.h"
#include "core/foundation/GameTime.h"
#include "engine/json/JsonMapper.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "services/PrivacyPolicyManager.h"
#include "services/SDKManager.h"

namespace qb::play {
namespace {

struct FirstLogin {
    Scope scope;
};

void Store(const Json::Object& members)
{
    const auto initial = NewRecord();
    initial->ts = GameTime::TimeSeconds();
    initial->last_save = GameTime::TimeDateTime();
    Json record = ToJsonValue(*initial);
    for (const auto& [name, value] : members)
        record.Set(name, value);
    // Without a time stamp, the event's centre would have been left alone for ever.
    if (Json* event = record.Find("event_userdata"); event && event->IsObject() && !event->Find("ts"))
        event->Set("ts", initial->ts);
    Preferences::SetString(DataManager::LocalKey(SDKManager::SDK_Ywid()), record.Dump());
}

} // namespace

void StartFromRecord(const std::filesystem::path& file)
{
    Preferences::SetString(PrivacyPolicyManager::preferenceKey, "Allow");

    // By the login, the player's id and the initial record are known, and the record has not been looked for yet.
    Scope& untilThen = Global<FirstLogin>().scope;
    SimpleDataManager::LoggedIn().Subscribe(untilThen,
                                            [&untilThen, sample = Json::Parse(Files::Read(file)).AsObject()] {
                                                untilThen.Clear();
                                                Store(sample);
                                            });
}

} // namespace qb::play
