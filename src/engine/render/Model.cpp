/*
 * Turns model functions into meshes, afresh on each call or once per name, and wraps a mesh in a
 * node that shows it.
 */
#include "engine/render/Model.h"

#include "engine/core/Global.h"

#include <unordered_map>

namespace qb {
namespace {

struct MeshCache {
    std::unordered_map<std::string, MeshRef> byName;
};

} // namespace

MeshRef BuildMesh(const std::function<void(MeshBuilder&)>& model)
{
    MeshBuilder builder;
    model(builder);
    return builder.Build();
}

MeshRef NamedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& model)
{
    // The reference stays valid even if the model adds other names while it runs, as an
    // unordered_map never moves its elements.
    MeshRef& mesh = Global<MeshCache>().byName[name];
    if (!mesh)
        mesh = BuildMesh(model);
    return mesh;
}

Node Model(std::string name, MeshRef mesh, Pigment tint)
{
    return Node(std::move(name)).With<MeshRenderer>(std::move(mesh), Material{.tint = tint});
}

} // namespace qb
