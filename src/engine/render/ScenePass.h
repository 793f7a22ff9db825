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
    // A copy of batches on the graphics card.
    struct BatchBuffers {
        gl::Buffer vertices;
        gl::Buffer indices;
        gl::Buffer instances;
        std::uint64_t version = 0;
        bool changesOften = false;
    };

    // Each batcher keeps what it built while nothing moves, and the copies of what stands still stay on the card.
    struct Batching {
        MeshBatcher batcher;
        BatchBuffers still;
        BatchBuffers moving{.changesOften = true};
    };

    RenderStats Submit(Batching& batching, std::span<const PlacedMesh> meshes, const ViewVolume& view,
                       MeshBatcher::Pass pass);
    enum class Share { Instanced, Merged, Translucent };

    RenderStats SubmitDraws(const MeshBatcher::Batches& batches, BatchBuffers& buffers, Share share);
    const gl::Buffer& VerticesOf(const MeshRef& mesh);

    gl::Program shadowProgram;
    gl::Program colorProgram;
    gl::VertexArray vertexArray;
    std::unordered_map<const Mesh*, ResidentMesh> residentMeshes;
    std::optional<RenderTarget> multisampled;
    std::optional<ShadowMap> shadowMap;
    // One for each pass.
    Batching shadowBatching;
    Batching colorBatching;
};

} // namespace qb
