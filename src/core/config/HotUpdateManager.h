#pragma once

#include "engine/reactive/Event.h"
#include "engine/reactive/Step.h"

namespace qb {

// Gets the config tables ready at each start: it fills the cache from the factory copies, brings it up to date from
// the config host, and has ConfigManager parse it. Trouble with the host leaves the cache as it is, and a cache that
// cannot be used gives way to the factory copies, so only a broken installation keeps the game from starting.
class HotUpdateManager {
public:
    // Names the folder on the config host, and the preference that says its factory copies are installed.
    static constexpr std::string_view FileVersion = "Config_2021_04_15";

    // The whole update. Yields 1 when the tables are parsed.
    static Step<int> StartLoadConfig();
    // Raised with "StartLoad", and then with the name of each step as it begins.
    static Event<std::string>& LoadingEvent();

    // The steps, in their order.
    static Step<std::string> CheckLocalFiles();
    // Fails with "RemoteVersionGetFailed".
    static Step<std::string> LoadRemoteVersionFile();
    // Fails with "LoadRemoveFileFailed", and has then written nothing.
    static Step<bool> CheckAndUpdateFiles();
    // Fails with "ConfigCheckFailed".
    static Step<std::string> TryCheckConfig();

    // The config host's base address, and its folder for this version.
    static std::string OnlineHost();
    static std::string Host();
};

} // namespace qb
