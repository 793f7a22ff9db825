/*
 * Finds package templates by a path made of the scene's resource id, the line's goods and the box.
 * SpawnPackageArt takes one from the pool and falls back on a common template if its own is not
 * found, while EveryPackageArt collects those that exist for a line.
 */
#include "logistics/views/PackageArt.h"

#include "core/data/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectPool.h"
#include "logistics/model/ConveyorManager.h"

namespace qb {
namespace {

// This kind of goods has templates of its own for the presorter's belts.
constexpr int goodsWithBeltArt = 5;

enum class Missing { Report, Skip };

Prefab Find(int line, int box, PackageArtOn on, Missing missing)
{
    const int goods = ConveyorManager::Instance().GetPackageIdByGenId(line);
    const bool beltArt = on == PackageArtOn::Belt && goods == goodsWithBeltArt;
    // Formatted on the stack: a package leaves a line every few frames.
    fmt::memory_buffer buffer;
    // Goods 3 in box 2 give "Package_3_2" anywhere. Goods 5 in box 2 give "Package_5_5_2" on a
    // belt and "Package_5_2" elsewhere.
    fmt::format_to(fmt::appender(buffer), "Quellbrook{}/Prefabs/Package/Package_{}{}{}",
                   SceneManager::Instance().resourceId, goods, beltArt ? "_5_" : "_", box);
    // The buffer has no closing null, so the view needs its size, and it holds only as long as the
    // buffer does.
    const std::string_view path(buffer.data(), buffer.size());
    const Prefab art = Prefab::Find(path);
    if (!art && missing == Missing::Report)
        Log::Error("No package: {}", path);
    return art;
}

} // namespace

GameObject& SpawnPackageArt(int line, int box, PackageArtOn on)
{
    if (const Prefab art = Find(line, box, on, Missing::Report))
        return ObjectPool::Spawn(art);
    return ObjectPool::Spawn(
        Prefab::Load(fmt::format("Quellbrook{}/Prefabs/Package/Package_1_1", SceneManager::Instance().resourceId)));
}

std::vector<Prefab> EveryPackageArt(int line, PackageArtOn on)
{
    std::vector<Prefab> arts;
    const auto [first, last] = ConveyorManager::Instance().BoxIds(line);
    // The last id counts too. Ids without a template are passed over without an error, so the
    // result may be shorter than the range, or empty.
    for (int box = first; box <= last; ++box)
        if (const Prefab art = Find(line, box, on, Missing::Skip))
            arts.push_back(art);
    return arts;
}

} // namespace qb
