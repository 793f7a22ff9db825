#include "core/foundation/Settings.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/net/HttpMessage.h"
#include "engine/storage/Files.h"

namespace qb {
namespace {

constexpr std::string_view fileName = "settings.json";
constexpr std::size_t secretLength = 16;

// A parser's message may quote the text around the fault, and that text may be the secret.
Json ReadObject(const std::filesystem::path& file)
{
    try {
        return Json::Parse(Files::Read(file)).AsObject();
    } catch (const JsonError&) {
        throw std::runtime_error(file.string() + " is not a JSON object");
    }
}

Settings Checked(const Json& members)
{
    const auto settings = FromJsonValue<Settings>(members);
    if (settings.aesSecret.size() != secretLength)
        throw std::runtime_error("aesSecret must have 16 characters");
    if (!IsWebAddress(settings.GameAddress()) || !IsWebAddress(settings.ConfigAddress()))
        throw std::runtime_error("gameHost and configHost must be empty or http(s) addresses");
    return settings;
}

std::string BaseAddress(const std::string& host, std::string_view builtIn)
{
    return host.empty() ? std::string(builtIn) : host.ends_with('/') ? host : host + '/';
}

struct LoadedSettings {
    const Settings factory = Settings::Read(Files::AssetPath(fileName));
    std::optional<Settings> current;
};

} // namespace

const Settings& Settings::Get()
{
    auto& [factory, current] = Global<LoadedSettings>();
    if (!current) {
        current = factory;
        try {
            current = factory.OverriddenBy(Files::DataPath(fileName));
        } catch (const std::runtime_error& error) {
            Log::Error("The data folder's {} is ignored: {}", fileName, error.what());
        }
    }
    return *current;
}

const Settings& Settings::Factory()
{
    return Global<LoadedSettings>().factory;
}

Settings Settings::Read(const std::filesystem::path& file)
{
    return Checked(ReadObject(file));
}

Settings Settings::OverriddenBy(const std::filesystem::path& file) const
{
    if (std::error_code ignored; !std::filesystem::exists(file, ignored))
        return *this;
    Json members = ToJsonValue(*this);
    const Json overrides = ReadObject(file);
    for (const auto& [name, value] : overrides.AsObject())
        members.Set(name, value);
    return Checked(members);
}

std::string Settings::GameAddress() const
{
    return BaseAddress(gameHost, builtInGameHost);
}

std::string Settings::ConfigAddress() const
{
    return BaseAddress(configHost, builtInConfigHost);
}

std::string AppVersion()
{
    return QUELLBROOK_VERSION;
}

} // namespace qb
