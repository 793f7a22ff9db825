#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace qb {

// The config files as the game reads them, in the data folder's "cache". A file that cannot be written is held in
// memory instead, so that a full or read-only disk does not keep the game from starting.
class ConfigCache {
public:
    static std::filesystem::path GetDataPath();
    static std::filesystem::path GetPath(const std::string& name) { return GetDataPath() / name; }

    bool Has(const std::string& name) const;
    // Nothing for a file that is missing or unreadable.
    std::optional<std::string> Read(const std::string& name) const;
    void Write(const std::string& name, std::string bytes);
    bool IsAllOnDisk() const { return heldInMemory.empty(); }

private:
    std::map<std::string, std::string> heldInMemory;
};

} // namespace qb
