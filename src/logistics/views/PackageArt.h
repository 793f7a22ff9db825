#pragma once

#include "engine/scene/Prefab.h"

#include <vector>

namespace qb {

// The art of a line's parcels: the scene's template "Package/Package_<goods>_<box>", and on the presorter's belts,
// for the goods that have art of their own there, "Package/Package_<goods>_5_<box>".
enum class PackageArtOn { Line, Belt };

// One from the pool; where the box has no template, which is reported, one of the first goods' first box.
GameObject& SpawnPackageArt(int line, int box, PackageArtOn on);
// The templates of every box that the line's parcels may be drawn in, without those that are missing.
std::vector<Prefab> EveryPackageArt(int line, PackageArtOn on);

} // namespace qb
