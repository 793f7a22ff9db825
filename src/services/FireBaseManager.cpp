/*
 * Checks the remote-config service's dependencies during loading, and turns the settings record
 * into the defaults that such a service would take. The check only reports: an absent service or a
 * failed check still lets loading go on.
 */
#include "services/FireBaseManager.h"

#include "core/config/MiscConfig.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "services/CrashReportLog.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/StartupEvents.h"

namespace qb {

Step<int> FireBaseManager::InitAndSync()
{
    Log::Info("FirebaseApp InitAndSync");
    // With nothing plugged into the port, the status keeps this value and is reported below as an
    // unresolved dependency.
    std::string status = "UnavailableMissing";
    try {
        if (RemoteConfigService* service = Port<RemoteConfigService>::Find())
            status = co_await service->CheckDependencies();
    } catch (const std::exception& error) {
        CrashReportLog::Error(std::string("Firebase Error: ") + error.what());
        co_return 1;
    }
    Log::Info("FirebaseApp InitDefaultConfig");
    if (status == RemoteConfigService::available)
        DataAnalysis::TraceEvent(analytics::LoadingStep{.load_step = "FireBaseInit"});
    else
        CrashReportLog::Error("Could not resolve all Firebase dependencies: " + status);
    co_return 1;
}

Json FireBaseManager::InitDefaultConfig(const MiscConfig& config)
{
    Json defaults = ToJsonValue(config);
    // A field without a value is left out, not passed on as a null default.
    std::erase_if(defaults.AsObject(), [](const Json::Member& field) { return field.second.IsNull(); });
    return defaults;
}

} // namespace qb
