/*
 * Keeps the program's templates by path and builds nodes from them. Registration fills the
 * catalogue directly or leaves a family function in it, and lookups by path go through AllPrefabs,
 * which first runs the families that are waiting.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/Log.h"

#include <map>

namespace qb {
namespace {

// Templates are part of the program, not of one engine's run.
struct Catalogue {
    std::map<std::string, Prefab, std::less<>> prefabs;
    std::vector<void (*)()> families;
};

// Made on first use, so registrations in other files can reach it whatever order their globals are
// constructed in.
Catalogue& TheCatalogue()
{
    static Catalogue catalogue;
    return catalogue;
}

const auto& AllPrefabs()
{
    // The list is emptied before the loop, so a family runs once, even if it looks up a template
    // itself.
    for (const auto addFamily : std::exchange(TheCatalogue().families, {}))
        addFamily();
    return TheCatalogue().prefabs;
}

} // namespace

// Copies share this definition and compare equal by its address; two templates made separately
// differ even with the same builder and path.
Prefab::Prefab(Builder builder, std::string path)
    : definition(std::make_shared<Definition>(std::move(builder), std::move(path)))
{
}

Prefab Prefab::Find(std::string_view path)
{
    const auto& prefabs = AllPrefabs();
    if (const auto found = prefabs.find(path); found != prefabs.end())
        return found->second;
    const auto fallback = ResourceFallback(path);
    return fallback ? Find(*fallback) : Prefab();
}

Prefab Prefab::Load(std::string_view path)
{
    Prefab prefab = Find(path);
    if (!prefab)
        Log::Error("Missing template: {}", path);
    return prefab;
}

std::vector<std::string> Prefab::AllPaths()
{
    std::vector<std::string> paths;
    for (const auto& [path, prefab] : AllPrefabs())
        paths.push_back(path);
    return paths;
}

Node Prefab::Build() const
{
    if (!definition)
        throw std::logic_error("use of a template that does not exist");
    Node node = definition->builder();
    // "Quellbrook/Prefabs/Van" gives "Van". Without a slash, npos + 1 wraps to 0 and the whole
    // path is the name.
    if (node->name.empty())
        node->name = definition->path.substr(definition->path.rfind('/') + 1);
    return node;
}

GameObject& Instantiate(const Prefab& prefab, GameObject* parent)
{
    return Instantiate(prefab.Build(), parent);
}

PrefabRegistration::PrefabRegistration(void (*addFamily)())
{
    TheCatalogue().families.push_back(addFamily);
}

void PrefabRegistration::Add(std::string path, Prefab::Builder builder)
{
    // emplace keeps the first template under a path; a second is dropped and logged.
    if (!TheCatalogue().prefabs.emplace(path, Prefab(std::move(builder), path)).second)
        Log::Error("Two templates are registered as {}", path);
}

} // namespace qb
