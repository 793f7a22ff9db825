/*
 * Fills a table of named paths from a JSON asset on construction, and looks them up by name.
 * Without the asset the table starts empty.
 */
#include "logistics/views/paths/PathManager.h"

#include "engine/json/Json.h"
#include "engine/storage/Files.h"

namespace qb {
namespace {

Path ReadPath(const Json& stored)
{
    std::vector<Vec3> points;
    for (const Json& point : stored["points"].AsArray())
        points.emplace_back(point["x"].AsDouble(), point["y"].AsDouble(), point["z"].AsDouble());
    return Path(std::move(points));
}

} // namespace

PathManager::PathManager()
{
    const auto text = Files::TryRead(Files::AssetPath(std::string(StorageKey) + ".json"));
    if (!text)
        return;
    const Json stored = Json::Parse(*text);
    for (const auto& [name, path] : stored.AsObject())
        AddPath(name, ReadPath(path));
}

Path* PathManager::GetPath(const std::string& name)
{
    // Uses find because operator[] would add an empty path for an unknown name. The pointer stays
    // valid until its own entry is removed.
    const auto found = _pathes.find(name);
    return found == _pathes.end() ? nullptr : &found->second;
}

} // namespace qb
