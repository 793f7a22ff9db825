/*
 * Reads the shipped tables into two lists of texts, lets a test swap single ones, and hands them
 * to ConfigManager as the start-up would. The position in each list is what ties a text to its
 * file name.
 */
#include "support/FactoryTables.h"

#include "core/config/ConfigFiles.h"
#include "core/config/ConfigManager.h"
#include "core/config/ConfigTables.h"
#include "core/foundation/Crypto.h"
#include "core/foundation/Settings.h"
#include "engine/core/Global.h"
#include "engine/reactive/Step.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace qb {
namespace {

std::string ReadFactoryCopy(std::string_view prefix, std::string_view name)
{
    const std::string bytes = Files::Read(Files::AssetPath("cache") / std::string(prefix).append(name));
    if (!ConfigFiles::IsEncrypted(name))
        return bytes;
    return Crypto::DecryptStringFromBytes_Aes_FromBase64(bytes, Settings::Factory().aesSecret);
}

// Gives the number of names if the name is not among them, which callers must treat as not found.
size_t IndexOf(const auto& names, std::string_view name)
{
    return std::ranges::find(names, name) - names.begin();
}

// The local files are read directly, so that no frame has to pass.
Routine ApplyConfig()
{
    co_await ConfigManager::HandleConfig();
    std::vector<std::string> texts;
    for (const std::string_view name : ConfigFiles::LocalFiles)
        texts.push_back(Files::Read(Files::AssetPath(name)));
    Global<ConfigTables>().local = LocalTables::Parse(texts);
    ConfigManager::SelectMainSceneConfig();
}

} // namespace

FactoryTables::FactoryTables()
{
    for (const std::string_view name : ConfigFiles::Files)
        mainTexts.push_back(ReadFactoryCopy("", name));
    for (const std::string_view name : ConfigFiles::EventFiles)
        eventTexts.push_back(ReadFactoryCopy(ConfigFiles::eventPrefix, name));
}

FactoryTables& FactoryTables::Replace(std::string_view name, std::string text)
{
    // A name outside the main set loses its prefix and is sought among the event files, so
    // "event_prestige.json" becomes "prestige.json". An unknown name makes `at` or `substr` throw.
    if (const size_t index = IndexOf(ConfigFiles::Files, name); index < mainTexts.size())
        mainTexts[index] = std::move(text);
    else
        eventTexts.at(IndexOf(ConfigFiles::EventFiles, name.substr(ConfigFiles::eventPrefix.size()))) = std::move(text);
    return *this;
}

void FactoryTables::Load() const
{
    if (!ConfigManager::TryInitConfig(mainTexts, eventTexts))
        throw std::runtime_error("the tables are refused");
    ConfigManager::CheckVerifiedVersion();
    // The scope ends with this call, so ApplyConfig must reach its end inside Start.
    const Scope scope;
    Start(scope, ApplyConfig());
}

} // namespace qb
