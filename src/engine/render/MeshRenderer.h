#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace qb {

// Shows a mesh at its object's place. Global<ActiveList<MeshRenderer>>() holds those that are running.
class MeshRenderer : public Copyable<MeshRenderer> {
public:
    explicit MeshRenderer(MeshRef mesh = {}, Material material = {}) : mesh(std::move(mesh)), material(material) {}

    void OnEnable() override;
    void OnDisable() override;

    MeshRef mesh;
    Material material;
};

} // namespace qb
