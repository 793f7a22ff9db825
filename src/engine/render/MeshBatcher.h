#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ViewVolume.h"

#include <span>
#include <vector>

namespace qb {

// One mesh where it stands in the frame that is being drawn.
struct PlacedMesh {
    const MeshRef* mesh;
    const Material* material;
    Mat4 localToWorld;
};

// Turns any number of placed meshes into a bounded number of draw calls.
//
// Copies of a mesh that show the viewer the same side form a group. The heaviest groups, which are the large
// sceneries and the crowds of parcels, are drawn instanced from vertices that stay on the graphics card. All the rest
// is moved into world space here and merged into one batch, so a model of its own costs no draw call. Either way,
// faces that are out of view or turned away are never handed over, which more than halves the triangles.
class MeshBatcher {
public:
    enum class Pass { Shadow, Color };

    static constexpr std::size_t maxInstancedDraws = 24;

    // Laid out as the shaders read it.
    struct Instance {
        glm::mat3x4 localToWorldRows{1};
        Vec4 color{1};
        Vec4 tintAndLineSize{1};
        Vec4 tilingAndOffset{1, 1, 0, 0};
    };

    struct Draw {
        // Whose vertices the indices count; with none, those of the batches.
        const MeshRef* mesh;
        std::size_t firstIndex;
        std::size_t indexCount;
        std::size_t firstInstance;
        std::size_t instanceCount;
        bool translucent;
    };

    struct Batches {
        std::vector<Mesh::Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Instance> instances;
        std::vector<Draw> draws;
    };

    // The result is good until the next call. Given the same meshes, in the same places and materials, and the same
    // view and pass as the last call, it keeps the last batches and builds nothing.
    const Batches& Build(std::span<const PlacedMesh> meshes, const ViewVolume& view, Pass pass);

private:
    struct Visible {
        const PlacedMesh* placed;
        const Mesh* mesh;
        Mat4 localToClip;
        Vec3 localForward;
        // localForward, rounded to one number.
        int side;
        float depth;
    };

    using Group = std::span<const Visible* const>;

    // A placed mesh as it was when the batches were built.
    struct Placed {
        const MeshRef* ref;
        const Mesh* mesh;
        Material material;
        Mat4 localToWorld;
    };

    bool IsAsBuilt(std::span<const PlacedMesh> meshes, const ViewVolume& view, Pass forPass) const;
    void RememberInput(std::span<const PlacedMesh> meshes, const ViewVolume& view);

    void Cull(std::span<const PlacedMesh> meshes, const ViewVolume& view);
    void FormGroups();
    void AddInstanced(Group group);
    void AddMerged(Group members, bool translucent);
    void Merge(const Visible& item, bool translucent);
    void AddFan(std::size_t firstVertex, std::uint32_t vertexCount);
    bool IsOpaque(const Mesh::Face& face) const;

    Pass pass = Pass::Color;
    Batches batches;
    // Kept between frames for their capacity.
    std::vector<Visible> visible;
    std::vector<const Visible*> opaque;
    std::vector<const Visible*> merged;
    std::vector<Group> groups;
    // What the batches were built from.
    bool built = false;
    ViewVolume builtView;
    std::vector<Placed> builtFrom;
};

} // namespace qb
