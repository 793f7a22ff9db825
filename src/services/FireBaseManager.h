#pragma once

#include "engine/json/Json.h"
#include "engine/reactive/Step.h"

namespace qb {

struct MiscConfig;

// The game's side of a remote-config service. No remote value is ever applied, so it changes no game state.
class FireBaseManager {
public:
    // Has the service check its dependencies, and reports what is wrong. Gives 1 whatever the result.
    static Step<int> InitAndSync();
    // The defaults that the service would be given: every field of the record that has a value.
    static Json InitDefaultConfig(const MiscConfig& config);
    // There are no A/B groups to report.
    static void TraceABTestData() {}

    template <class T>
    static T GetRemoteConfig(std::string_view /*key*/)
    {
        return T{};
    }
};

// The platform's remote-config service, plugged into `Port<RemoteConfigService>` where there is one.
class RemoteConfigService {
public:
    static constexpr std::string_view available = "Available";

    virtual ~RemoteConfigService() = default;
    // Gives the name of the dependencies' status.
    virtual Step<std::string> CheckDependencies() = 0;
};

} // namespace qb
