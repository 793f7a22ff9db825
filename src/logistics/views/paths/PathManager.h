#pragma once

#include "engine/core/Global.h"
#include "logistics/views/paths/Path.h"

#include <map>
#include <string>

namespace qb {

// Paths by name. It starts with those of the asset "Pathes.json", if there is one:
//     {"yard": {"points": [{"x": 0, "y": 0, "z": 0}, ...]}, ...}
class PathManager : public Singleton<PathManager> {
public:
    static constexpr std::string_view StorageKey = "Pathes";

    const std::map<std::string, Path>& Pathes() const { return _pathes; }
    // These two replace a path of the same name.
    Path& CreatePath(const std::string& name) { return _pathes[name] = Path(); }
    void AddPath(const std::string& name, Path path) { _pathes[name] = std::move(path); }
    void RemovePath(const std::string& name) { _pathes.erase(name); }
    // Null when there is none.
    Path* GetPath(const std::string& name);

private:
    friend Singleton;
    PathManager();

    std::map<std::string, Path> _pathes;
};

} // namespace qb
