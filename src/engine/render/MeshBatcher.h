#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ViewVolume.h"

#include <span>
#include <unordered_map>
#include <unordered_set>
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
//
// What stands still is kept apart from what moves. A mesh that has kept its place, material and model for a while
// stands still, until it changes once, or goes and comes back: from then on it counts as moving, and so do all the
// copies of its mesh, as a parcel that rests in a pile and leaves it tells of the other parcels. The batches of what
// stands still are built again only when that changes, or the view does; those of what moves, whenever anything has
// changed.
class MeshBatcher {
public:
    enum class Pass { Shadow, Color };

    static constexpr std::size_t maxInstancedDraws = 24;
    // How many frames a mesh that has come must keep as it is before it stands still.
    static constexpr std::int64_t settlingFrames = 600;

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
        // Counts the builds of these batches, so that a copy on the graphics card knows when it is out of date.
        std::uint64_t version = 0;
    };

    // To be drawn in this order: the opaque draws of both, then the translucent one, which is in either.
    struct Frame {
        const Batches& still;
        const Batches& moving;
    };

    // The result is good until the next call. Given the same meshes, in the same places and materials, and the same
    // view and pass as the last call, it keeps the last batches and builds nothing.
    Frame Build(std::span<const PlacedMesh> meshes, const ViewVolume& view, Pass pass);

    // How many times the batches of what stands still were built.
    std::uint64_t StillBuilds() const { return still.version; }

private:
    struct Visible {
        const PlacedMesh* placed;
        const Mesh* mesh;
        Mat4 localToClip;
        Vec3 localForward;
        // localForward, rounded to one number.
        int side;
        float depth;
        bool still;
    };

    using Group = std::span<const Visible* const>;

    // A placed mesh as it was when the batches were built.
    struct Placed {
        const MeshRef* ref;
        const Mesh* mesh;
        Material material;
        Mat4 localToWorld;
    };

    // A placed mesh as it was when last seen, and whether it has changed since it came.
    struct Seen {
        const Mesh* mesh;
        Material material;
        Mat4 localToWorld;
        // The frame in which it came.
        std::int64_t since;
        std::uint64_t lastBuild;
        bool moved;
    };

    // What of the frame stands still, and how: the batches of what stands still are good while it stays the same.
    struct StillPart {
        enum Kind { instanced, merged, translucent };

        const MeshRef* ref;
        Kind kind;
        bool operator==(const StillPart&) const = default;
    };

    bool IsAsBuilt(std::span<const PlacedMesh> meshes, const ViewVolume& view, Pass forPass) const;
    void RememberInput(std::span<const PlacedMesh> meshes, const ViewVolume& view);
    bool StandsStill(const PlacedMesh& placed);
    void Forget();

    void Cull(std::span<const PlacedMesh> meshes, const ViewVolume& view);
    void FormGroups();
    void AddInstanced(Batches& batches, Group group);
    void AddMerged(Batches& batches, Group members, bool translucent);
    void Merge(Batches& batches, const Visible& item, bool translucent);
    static void AddFan(Batches& batches, std::size_t firstVertex, std::uint32_t vertexCount);
    bool IsOpaque(const Mesh::Face& face) const;

    Pass pass = Pass::Color;
    Batches still;
    Batches moving;
    // Kept between frames for their capacity.
    std::vector<Visible> visible;
    std::vector<const Visible*> opaque;
    std::vector<const Visible*> merged;
    std::vector<const Visible*> stillMerged;
    std::vector<const Visible*> translucent;
    std::vector<Group> groups;
    std::vector<Group> stillInstanced;
    std::vector<StillPart> stillParts;
    // What the batches were built from.
    bool built = false;
    ViewVolume builtView;
    std::vector<Placed> builtFrom;
    std::uint64_t builds = 0;
    std::unordered_map<const MeshRef*, Seen> seen;
    // Meshes of which a copy has moved, or has come and gone: the others are taken to move as well.
    std::unordered_set<const Mesh*> restless;
    // What the batches of what stands still were built from.
    bool stillBuilt = false;
    Pass stillPass = Pass::Color;
    ViewVolume stillView;
    std::vector<StillPart> stillBuiltFrom;
};

} // namespace qb
