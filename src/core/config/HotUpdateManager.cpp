/*
 * Brings the cached config files to a state that ConfigManager can parse, working down from the
 * host's newest files to the copies shipped with the game. Control runs from StartLoadConfig
 * through the steps, which share the cache, the host's digests and the loading event in one global
 * HotUpdateState. The digests have to be loaded before files are compared with them, and downloads
 * reach the cache only after matching their digests and passing a trial parse. Reading goes
 * through a Reader function, so the same parsing serves both the cache alone and the cache with
 * downloads laid over it.
 */
#include "core/config/HotUpdateManager.h"

#include "core/config/ConfigCache.h"
#include "core/config/ConfigFiles.h"
#include "core/config/ConfigManager.h"
#include "core/config/ConfigTables.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/foundation/Crypto.h"
#include "core/foundation/LoadManager.h"
#include "core/foundation/Settings.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/json/OrderedMap.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "services/SDKManager.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/StartupEvents.h"

#include <functional>
#include <map>

namespace qb {
namespace {

// Attempt counts for the web loads: six for the version file, without which no changed file can be
// found, and three for each config file.
constexpr int versionFileAttempts = 6;
constexpr int downloadAttempts = 3;

using Texts = std::vector<std::string>;

struct HotUpdateState {
    ConfigCache cache;
    // File name to the MD5 digest that the host gives for it. Empty until a version file has been
    // parsed.
    OrderedMap<std::string, std::string> RemoteFilesHash;
    Event<std::string> loadingEvent;
};

ConfigCache& Cache()
{
    return Global<HotUpdateState>().cache;
}

// Tells listeners only. "StartLoad" comes straight here, so it leaves no analytics record, unlike
// the steps that go through BeginStep.
void ActionEvent(const std::string& name)
{
    HotUpdateManager::LoadingEvent().Raise(name);
}

void BeginStep(const std::string& name)
{
    analytics::LoadingStep record;
    record.load_step = name;
    DataAnalysis::TraceEvent(record);
    ActionEvent(name);
}

// Runs the loads side by side, and gives their results in the same order. A failure ends them all.
Step<Texts> LoadAll(std::vector<Step<std::string>> loads)
{
    const Scope running;
    const std::vector<Pending<std::string>> results(loads.size());
    for (std::size_t index = 0; index < loads.size(); ++index) {
        // The callbacks keep a copy of the Pending, and resolving that copy settles the one
        // awaited below.
        const Pending<std::string> result = results[index];
        Start(
            running, std::move(loads[index]), [result](std::string bytes) { result.Resolve(std::move(bytes)); },
            [result](const StepError& error) { result.Fail(error); });
    }
    // Waited for by index and not by time of arrival, which keeps each result at the position of
    // its load. Callers pair results with names by that position.
    Texts loaded;
    for (const Pending<std::string>& result : results)
        loaded.push_back(co_await result);
    co_return loaded;
}

// Missing fills the gaps and keeps cached files, downloaded ones included. All overwrites every
// file that the factory list names.
enum class Install { Missing, All };

Routine InstallFactoryCopies(Install which)
{
    Texts names = FromJson<Texts>(co_await LoadManager::LoadStreamingAssetsText("cache_files.json"));
    if (which == Install::Missing)
        std::erase_if(names, [](const std::string& name) { return Cache().Has(name); });

    std::vector<Step<std::string>> reads;
    for (const std::string& name : names)
        reads.push_back(LoadManager::LoadStreamingAssetsBytes("cache/" + name));
    // Every copy is read before the first is written, so a failed read leaves the cache as it was.
    Texts copies = co_await LoadAll(std::move(reads));
    for (std::size_t index = 0; index < names.size(); ++index)
        Cache().Write(names[index], std::move(copies[index]));

    // Only now, or a start that is cut short would leave an older version's files standing as installed.
    if (Cache().IsAllOnDisk())
        Preferences::SetString(HotUpdateManager::FileVersion, "true");
}

// Lists the files whose cached bytes are absent or differ from the host's digest. Digests are
// compared as plain text, so one in another letter case counts as a change. Cached files that the
// host does not list are left alone.
Texts ChangedFiles()
{
    Texts names;
    for (const auto& [name, digest] : Global<HotUpdateState>().RemoteFilesHash) {
        // The name comes from the host and becomes both a cache name and the end of a download
        // address, so anything but a plain file name is passed over.
        if (!Files::IsPlainName(name))
            continue;
        if (const auto cached = Cache().Read(name); cached && Crypto::GetMd5Hash(*cached) == digest)
            continue;
        Log::Info("UpdateFile: {}", name);
        names.push_back(name);
    }
    return names;
}

// With the secret overridden, the cache holds files under two secrets. The padding does not tell them apart, since a
// wrong secret passes it once in 256 times; whether the result is JSON does.
std::string Decrypt(const std::string& cipherText)
{
    const std::string& factorySecret = Settings::Factory().aesSecret;
    if (Settings::Get().aesSecret != factorySecret) {
        try {
            std::string text = Crypto::DecryptStringFromBytes_Aes_FromBase64(cipherText);
            // Parsed only for the exception it throws on text that is not JSON; the result is
            // dropped.
            Json::Parse(text);
            return text;
        } catch (const std::runtime_error&) {
            // Then it is a factory copy.
        }
    }
    return Crypto::DecryptStringFromBytes_Aes_FromBase64(cipherText, factorySecret);
}

using Reader = std::function<std::optional<std::string>(const std::string&)>;

// Gives the texts in the order of the names, which ConfigSets::Parse relies on. The prefix is part
// of the name for the cache, the encryption check and the error alike.
Texts ReadSet(std::span<const std::string_view> names, std::string_view prefix, const Reader& read)
{
    Texts texts;
    for (const std::string_view entry : names) {
        const std::string name = fmt::format("{}{}", prefix, entry);
        try {
            // A missing file makes value() throw, so it ends in the same ConfigCheckFailed as one
            // that cannot be decrypted.
            const std::string text = LoadManager::AsText(read(name).value());
            texts.push_back(ConfigFiles::IsEncrypted(name) ? Decrypt(text) : text);
        } catch (const std::exception&) {
            throw StepError("ConfigCheckFailed", name + " cannot be read");
        }
    }
    return texts;
}

std::optional<std::string> ReadCache(const std::string& name)
{
    return Cache().Read(name);
}

ConfigSets ParseSets(const Reader& read)
{
    return ConfigSets::Parse(ReadSet(ConfigFiles::Files, "", read),
                             ReadSet(ConfigFiles::EventFiles, ConfigFiles::eventPrefix, read));
}

// The device's copy of the record of the player who played last, if it can be read.
std::shared_ptr<UserData> LastPlayersRecord()
{
    const std::string playerId = SDKManager::SDK_Ywid();
    if (playerId.empty() || !Preferences::HasKey(DataManager::LocalKey(playerId)))
        return nullptr;
    try {
        return UserData::Parse(Preferences::GetString(DataManager::LocalKey(playerId)));
    } catch (const JsonError&) {
        return nullptr;
    }
}

// Checks the event data against the event tables while the player is in the event scene. A record
// that names that scene but carries no event data is checked against the main tables.
void RequirePlayableOn(const UserData& record, const ConfigSets& sets)
{
    if (record.current_scene == SceneType::EventScene && record.event_userdata)
        RequirePlayable(*record.event_userdata, sets.event);
    else
        RequirePlayable(record, sets.main);
}

// Also false when the cached set does not parse at all. It has to run before any download is
// written, while the cache still holds the set in use.
bool IsPlayableInUse(const UserData& record)
{
    try {
        RequirePlayableOn(record, ParseSets(ReadCache));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Whether the cache with these files laid over it gives tables that the game can play: a new player's record, and the
// record of the player on this device, unless the set in use cannot play that one either.
bool IsPlayableWith(const std::map<std::string, std::string>& downloads)
{
    const Reader read = [&](const std::string& name) -> std::optional<std::string> {
        if (const auto download = downloads.find(name); download != downloads.end())
            return download->second;
        return Cache().Read(name);
    };
    try {
        const ConfigSets sets = ParseSets(read);
        if (const std::shared_ptr<UserData> record = LastPlayersRecord()) {
            try {
                // For example, a record at van level 12 fails against new tables that end at level
                // 10. If the cached tables reach 12, the download is refused; if they end at 10
                // too, it is accepted.
                RequirePlayableOn(*record, sets);
            } catch (const std::runtime_error&) {
                // A record that the set in use cannot play either is no fault of the new one.
                if (IsPlayableInUse(*record))
                    throw;
            }
        }
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The downloaded config is refused, and the one in use is kept: {}", error.what());
        return false;
    }
}

// The first failure skips the steps after it. A refused download is not a failure, so the last
// step then parses the files already cached.
Routine UpdateAndCheck()
{
    co_await HotUpdateManager::LoadRemoteVersionFile();
    co_await HotUpdateManager::CheckAndUpdateFiles();
    co_await HotUpdateManager::TryCheckConfig();
}

template <class T>
Routine Logged(Step<T> step)
{
    try {
        co_await step;
    } catch (const StepError& error) {
        Log::Warning("{} {}", error.Message(), error.Inner());
        throw;
    }
}

// Turns a StepError into false, so that StartLoadConfig can go on to its next fallback. Other
// exceptions pass through to the caller.
template <class T>
Step<bool> Succeeds(Step<T> step)
{
    try {
        co_await Logged(std::move(step));
        co_return true;
    } catch (const StepError&) {
        co_return false;
    }
}

} // namespace

Step<int> HotUpdateManager::StartLoadConfig()
{
    ActionEvent("StartLoad");
    co_await Logged(CheckLocalFiles());
    bool ready = co_await Succeeds(UpdateAndCheck());
    // A failed host step ends the update before anything is parsed, so the cache is tried here by
    // itself.
    if (!ready)
        ready = co_await Succeeds(TryCheckConfig());
    if (!ready) {
        // The last resort replaces cached downloads as well. A failure from here on reaches the
        // caller.
        co_await Logged(InstallFactoryCopies(Install::All));
        co_await Logged(TryCheckConfig());
    }
    co_return 1;
}

Event<std::string>& HotUpdateManager::LoadingEvent()
{
    return Global<HotUpdateState>().loadingEvent;
}

Step<std::string> HotUpdateManager::CheckLocalFiles()
{
    BeginStep("CheckLocalFiles");
    // Only the key's presence counts, not its value. Without it, files already in the cache are
    // overwritten too.
    co_await InstallFactoryCopies(Preferences::HasKey(FileVersion) ? Install::Missing : Install::All);
    co_return "Success";
}

Step<std::string> HotUpdateManager::LoadRemoteVersionFile()
{
    BeginStep("LoadRemoteVersionFile");
    auto request = LoadManager::LoadWebAssetsText(Host() + "version.json", versionFileAttempts);
    try {
        const std::string text = co_await request;
        // Assigned only once the whole text has parsed, so a failure keeps the earlier digests.
        Global<HotUpdateState>().RemoteFilesHash = FromJson<OrderedMap<std::string, std::string>>(text);
    } catch (const std::runtime_error& cause) {
        throw StepError("RemoteVersionGetFailed", cause.what());
    }
    co_return "success";
}

Step<bool> HotUpdateManager::CheckAndUpdateFiles()
{
    BeginStep("CheckAndUpdateFiles");
    const Texts names = ChangedFiles();
    std::vector<Step<std::string>> requests;
    for (const std::string& name : names)
        requests.push_back(LoadManager::LoadWebAssetsBytes(Host() + name, downloadAttempts));

    Texts downloads;
    try {
        downloads = co_await LoadAll(std::move(requests));
    } catch (const StepError& cause) {
        throw StepError("LoadRemoveFileFailed", cause.Message());
    }

    std::map<std::string, std::string> matching;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // LoadAll keeps the order of the requests, so the same index gives a file's name and its
        // bytes. A mismatch drops that file alone; the others are still tried together over the
        // cache.
        if (Crypto::GetMd5Hash(downloads[index]) == Global<HotUpdateState>().RemoteFilesHash.at(names[index]))
            matching.emplace(names[index], std::move(downloads[index]));
        else
            Log::Warning("HashError: {}", names[index]);
    }
    // A digest only says that the file is the host's: the set is checked as the game will read it before any of it
    // replaces what is in use.
    if (!matching.empty() && IsPlayableWith(matching))
        for (auto& [name, bytes] : matching)
            Cache().Write(name, std::move(bytes));
    // True means that the step ran through, even if nothing had changed or the downloads were
    // turned down.
    co_return true;
}

Step<std::string> HotUpdateManager::TryCheckConfig()
{
    BeginStep("TryCheckConfig");
    // Both sets are read before ConfigManager is called, so an unreadable file stops the step
    // without touching its tables.
    const Texts mainSet = ReadSet(ConfigFiles::Files, "", ReadCache);
    const Texts eventSet = ReadSet(ConfigFiles::EventFiles, ConfigFiles::eventPrefix, ReadCache);
    if (!ConfigManager::TryInitConfig(mainSet, eventSet))
        throw StepError("ConfigCheckFailed");
    co_return "Ok";
}

std::string HotUpdateManager::OnlineHost()
{
    return Settings::Get().ConfigAddress();
}

std::string HotUpdateManager::Host()
{
    // Nothing is put between the base and the version folder, so a separating slash has to come
    // with the base. The closing slash lets callers append a file name directly.
    return fmt::format("{}{}/", OnlineHost(), FileVersion);
}

} // namespace qb
