/*
 * Registers a prefab for every theme, line and variant, whose maker calls Parcel with the numbers
 * it captured by value. Parcel finds the article and has InTray draw it standing in a tray.
 */
#include "logistics/art/goods/Parcels.h"

#include "engine/render/Model.h"
#include "engine/scene/Prefab.h"
#include "logistics/art/goods/Goods.h"
#include "logistics/model/FloorPlan.h"

#include <fmt/core.h>

namespace qb::art {
namespace {

// Goods travel in an open tray, whose lining has their line's colour.
void InTray(MeshBuilder& m, const goods::Article* article)
{
    constexpr float height = 0.18f;
    m.TaperedBox({1.05f, height, 1}, {floorPlan::parcelSize, 1.15f}, scenery::cardboard);
    m.Quad({1.04f, 0.99f}, Color::White()).At(0, height + 0.01f, 0).Tinted();
    m.Add(article->model, article->paint).At(0, height, 0).Glowing(0.2f);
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
    // Lines and variants count from 1, and at() throws for a variant outside 1 to 3. The mesh
    // depends on the article alone, since the line's colour goes to the model and reaches the
    // lining, the one part marked as tinted.
    return Model("Parcel", SharedMesh(InTray, &goods::OfLine(theme, line).at(variant - 1)),
                 StyleOfLine(theme, line).color.Lighter(0.65f));
}

} // namespace qb::art
