/*
 * Reads and writes cached config files, with a copy in memory taking precedence over the one on
 * disk.
 */
#include "core/config/ConfigCache.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace qb {

std::filesystem::path ConfigCache::GetDataPath()
{
    return Files::DataPath("cache");
}

bool ConfigCache::Has(const std::string& name) const
{
    std::error_code ignored;
    return heldInMemory.contains(name) || std::filesystem::exists(GetPath(name), ignored);
}

std::optional<std::string> ConfigCache::Read(const std::string& name) const
{
    const auto held = heldInMemory.find(name);
    return held != heldInMemory.end() ? held->second : Files::TryRead(GetPath(name));
}

void ConfigCache::Write(const std::string& name, std::string bytes)
{
    try {
        Files::Replace(GetPath(name), bytes);
        // Dropped once the disk has the new bytes, or the older copy in memory would hide them.
        heldInMemory.erase(name);
    } catch (const std::filesystem::filesystem_error& error) {
        // Warns only while nothing is held yet, not for each further file.
        if (IsAllOnDisk())
            Log::Warning("The config cache cannot be written: {}", error.what());
        heldInMemory[name] = std::move(bytes);
    }
}

} // namespace qb
