#pragma once

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

#include <functional>

// Where the shape kit meets templates. A model is a function that takes a MeshBuilder, and any plain values after it:
//
//     return Node("Van").Children(Model("Body", SharedMesh(VanBody, length), lineColor),
//                                 Model("Door", SharedMesh(VanDoor)).At({-2, 0.6f, 0}));
namespace qb {

// A mesh for one user, such as a scene's merged scenery.
MeshRef BuildMesh(const std::function<void(MeshBuilder&)>& model);

// The engine's one mesh of this name, built on first use.
MeshRef NamedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& model);

namespace detail {

template <class T>
void AppendToMeshName(std::string& name, const T& value)
{
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        name.append(std::string_view(value)).push_back('\0');
    } else {
        static_assert(std::is_trivially_destructible_v<T>, "A shared mesh is told apart by plain values only");
        name.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
}

} // namespace detail

// The engine's one mesh of `model(builder, arguments...)`, built on first use. A pointer or view among the arguments
// counts by its address, so it must lead to a constant.
template <class... Parameters>
MeshRef SharedMesh(void (*model)(MeshBuilder&, Parameters...), std::type_identity_t<Parameters>... arguments)
{
    std::string name;
    detail::AppendToMeshName(name, model);
    (detail::AppendToMeshName(name, arguments), ...);
    return NamedMesh(name, [&](MeshBuilder& builder) { model(builder, arguments...); });
}

// An object that shows the mesh, with its Tinted shapes in the tint.
Node Model(std::string name, MeshRef mesh, Pigment tint = Color::White());

} // namespace qb
