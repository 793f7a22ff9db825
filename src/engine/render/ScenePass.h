#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/MeshBatcher.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShadowMap.h"

#include <optional>
#include <unordered_map>

namespace qb {

// Draws the 3D scene: first its depth from the sun, then its lit colours with smoothed edges.
class ScenePass {
public:
    ScenePass();

    // Fills the whole of the target.
    RenderStats Draw(std::span<const PlacedMesh> meshes, const ViewVolume& camera, const Lighting& lighting,
                     const RenderTarget& target);

private:
    // The weak pointer also keeps the mesh's address from being given to another.
    struct ResidentMesh {
        std::weak_ptr<const Mesh> mesh;
        gl::Buffer vertices;
    };

    RenderStats DrawShadows(std::span<const PlacedMesh> meshes, const ViewVolume& camera, const Lighting& lighting);
    RenderStats DrawColors(std::span<const PlacedMesh> meshes, const ViewVolume& camera, const Lighting& lighting);
    RenderStats Submit(const MeshBatcher::Batches& batches);
    const gl::Buffer& VerticesOf(const MeshRef& mesh);

    gl::Program shadowProgram;
    gl::Program colorProgram;
    gl::VertexArray vertexArray;
    gl::Buffer mergedVertices;
    gl::Buffer indices;
    gl::Buffer instances;
    std::unordered_map<const Mesh*, ResidentMesh> residentMeshes;
    std::optional<RenderTarget> multisampled;
    std::optional<ShadowMap> shadowMap;
    // One for each pass, so that each keeps what it built while nothing moves.
    MeshBatcher shadowBatcher;
    MeshBatcher colorBatcher;
};

} // namespace qb
