#pragma once

#include "engine/json/JsonFields.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qb {

// What belongs to a deployment rather than to the game: "settings.json" of the assets, with the members of the data
// folder's "settings.json" laid over it. The secret and the salt must never be logged or shown.
struct Settings {
    // Where the app mounts the built-in hosts. Addresses under ".invalid" never reach a network.
    static constexpr std::string_view builtInGameHost = "http://game.quellbrook.invalid/";
    static constexpr std::string_view builtInConfigHost = "http://config.quellbrook.invalid/";

    // The running game's settings, read on first use. An override file that cannot be used is reported and ignored.
    static const Settings& Get();
    // The assets' settings alone. The factory copies of the config files are enciphered with this secret.
    static const Settings& Factory();
    // For programs without an engine; both throw when the file cannot be used. A missing override changes nothing.
    static Settings Read(const std::filesystem::path& file);
    Settings OverriddenBy(const std::filesystem::path& file) const;

    // The host's base address, ending in "/"; the built-in one for an empty setting.
    std::string GameAddress() const;
    std::string ConfigAddress() const;

    std::string gameHost;
    std::string configHost;
    std::string aesSecret;
    std::string sigSalt;
    std::string privacyPolicyUrl;
    std::string storeUrl;
    std::string bundleUrl;
    std::string crossPromotionUrl;
    // The two units of rewarded videos.
    std::string firstAdUnit;
    std::string secondAdUnit;
    // The hidden buttons of the settings panel, "1" to "4", in the order that opens the debug panel. Empty: no entry.
    std::string debugTapOrder;
    JSON_FIELDS(gameHost, configHost, aesSecret, sigSalt, privacyPolicyUrl, storeUrl, bundleUrl, crossPromotionUrl,
                debugTapOrder, firstAdUnit, secondAdUnit)
};

// The installed app's version, such as "1.0.0".
std::string AppVersion();

} // namespace qb
