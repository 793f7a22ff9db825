#include "logistics/art/goods/Parcels.h"

#include "engine/render/Model.h"
#include "engine/scene/Prefab.h"
#include "logistics/model/FloorPlan.h"

#include <fmt/core.h>

namespace qb::art {
namespace {

void Carton(MeshBuilder& m, int variant)
{
    const float height = 0.55f + 0.15f * static_cast<float>(variant);
    m.Box({1.1f, height, 1}, 0xd9a066);
    m.Box({1.12f, height + 0.01f, 0.3f}, 0xffffff).Tinted();
}

const PrefabRegistration parcels([] {
    for (const LineTheme theme : lineThemes)
        for (int line = 1; line <= floorPlan::maxLines; ++line)
            for (int variant = 1; variant <= parcelVariants; ++variant)
                PrefabRegistration::Add(ThemedPrefabPath(theme, fmt::format("Package/Package_{}_{}", line, variant)),
                                        [=] { return Parcel(theme, line, variant); });
});

} // namespace

Node Parcel(LineTheme theme, int line, int variant)
{
    return Model("Parcel", SharedMesh(Carton, variant), StyleOfLine(theme, line).color);
}

} // namespace qb::art
