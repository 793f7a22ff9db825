/*
 * Turns the placed meshes of a scene into a few draws of visible, front-facing geometry. Build
 * culls the input, groups opaque copies of a mesh that are seen from nearly the same side, and
 * then either draws a group instanced or merges its vertices in world space with others. The
 * result is split in two: `still` is kept from build to build while the same objects stand in the
 * same view, and `moving` is filled anew. The history in `seen` and `restless` decides which
 * object goes where, and it relies on `builds` rising by one for each real build.
 */
#include "engine/render/MeshBatcher.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <tuple>

namespace qb {
namespace {

// Fewer vertices than this are merged sooner than a draw call is made.
constexpr std::size_t leastInstancedVertices = 1000;
// A flatter matrix has no usable inverse for Cull and Merge. An even scale of 0.0001 is the limit,
// as its cube is 1e-12.
constexpr float leastDeterminant = 1e-12f;
// A placed mesh that has not been seen for so many builds is forgotten, and so is a mesh that none of those left shows;
// they are looked for once in so many builds.
constexpr std::uint64_t forgetAfter = 3600, forgetEvery = 256;

// The view directions within a group differ by at most one step on each axis, so a face that one member shows is
// turned away from any other by less than the tolerance.
constexpr int sideSteps = 64;
// Two directions that differ by 1/64 on each axis are sqrt(3)/64 apart, and 1.75 is just above
// sqrt(3). That bounds the difference in their dot products with a unit normal.
constexpr float sideTolerance = 1.75f / sideSteps;

// Numbers a unit direction by its cell in a grid. Each axis goes from -1..1 to the steps 0..128,
// rounded, and the three become digits in base 129: (0, -1, 0) has steps 64, 0, 64 and gives (64 *
// 129 + 0) * 129 + 64 = 1065088.
int SideOf(Vec3 direction)
{
    constexpr int range = 2 * sideSteps + 1;
    const glm::ivec3 steps((direction + 1.0f) * static_cast<float>(sideSteps) + 0.5f);
    return (steps.x * range + steps.y) * range + steps.z;
}

// False, too, for a matrix that holds a NaN.
bool IsInView(const Bounds& bounds, const Mat4& toClip)
{
    // Dropping w is right only for an orthographic view. The box is tested by its centre and its
    // reach along each clip axis against the range -1..1: a centre at 1.2 with a reach of 0.3 is
    // in view, as 1.2 <= 1.3.
    const Vec3 centre = toClip * Vec4(bounds.Centre(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    const Vec3 reach = glm::abs(toClip[0]) * half.x + glm::abs(toClip[1]) * half.y + glm::abs(toClip[2]) * half.z;
    return glm::all(glm::lessThanEqual(glm::abs(centre), reach + 1.0f));
}

Vec4 ToVector(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

MeshBatcher::Instance InstanceOf(const PlacedMesh& placed)
{
    const Material& material = *placed.material;
    // The columns of the transpose are the rows of the matrix. The fourth row of a placement is 0,
    // 0, 0, 1, so three are enough.
    return {.localToWorldRows = glm::mat3x4(glm::transpose(placed.localToWorld)),
            .color = glm::clamp(ToVector(material.color), 0.0f, 1.0f),
            .tintAndLineSize = glm::clamp(Vec4(Vec3(ToVector(material.tint)), material.lineSize), 0.0f, 1.0f),
            .tilingAndOffset = {material.textureTiling, material.textureOffset}};
}

// What the vertex shader does with the material of an instance.
void ApplyMaterial(Mesh::Vertex& vertex, const MeshBatcher::Instance& instance)
{
    const Vec4 factor = instance.color * Vec4(vertex.tinted ? Vec3(instance.tintAndLineSize) : Vec3(1), 1);
    // InstanceOf has clamped the factors to 0..1, so the product fits a byte. Adding 0.5 rounds
    // it: 201 at half strength gives 101.
    for (int channel = 0; channel < 4; ++channel)
        vertex.color[channel] = static_cast<std::uint8_t>(vertex.color[channel] * factor[channel] + 0.5f);
    vertex.lineSize = static_cast<std::int8_t>(vertex.lineSize * instance.tintAndLineSize.w + 0.5f);
    const Vec4 texture = instance.tilingAndOffset;
    vertex.pattern = vertex.pattern * Vec2(texture.x, texture.y) + Vec2(texture.z, texture.w);
}

} // namespace

// Gives the batches for one pass. The steps depend on their order: Cull fills `visible`,
// FormGroups sorts pointers into it, and the lists below hold those pointers until the batches are
// written.
MeshBatcher::Frame MeshBatcher::Build(std::span<const PlacedMesh> meshes, const ViewVolume& view, Pass forPass)
{
    // An unchanged input leaves `builds` alone too, so the objects do not seem to have missed a
    // build when the next one comes.
    if (IsAsBuilt(meshes, view, forPass))
        return {still, moving};
    pass = forPass;
    RememberInput(meshes, view);
    // Must rise before Cull, as StandsStill compares it with the build in which an object was last
    // seen.
    ++builds;
    if (builds % forgetEvery == 0)
        Forget();

    Cull(meshes, view);
    FormGroups();

    moving.vertices.clear();
    moving.indices.clear();
    moving.draws.clear();
    // Merged vertices are drawn as the first instance, which changes nothing.
    moving.instances.assign(1, {});
    merged.clear();
    stillMerged.clear();
    stillInstanced.clear();
    stillParts.clear();

    // Counts the vertices of all copies together: 10 copies of a mesh with 100 vertices are just
    // heavy enough, and so is one copy of a mesh with 1000.
    const auto isHeavy = [](Group group) {
        return group.size() * group[0]->mesh->vertices.size() >= leastInstancedVertices;
    };
    // With more heavy groups than instanced draws, which of them are drawn instanced depends on what the others
    // show, and then all is built as moving.
    const bool keepsStill = std::ranges::count_if(groups, isHeavy) <= static_cast<std::ptrdiff_t>(maxInstancedDraws);
    const auto stands = [&](const Visible* item) { return keepsStill && item->still; };
    for (const Group group : groups) {
        // Groups come heaviest first, so the limited instanced draws go to those that gain most,
        // and the rest are merged. Still groups are counted by their list, since their draws are
        // made later.
        if (isHeavy(group) && moving.draws.size() + stillInstanced.size() < maxInstancedDraws) {
            // A group shares one index list and one draw, so a single moving member makes all of
            // it moving.
            if (std::ranges::all_of(group, stands)) {
                stillInstanced.push_back(group);
                for (const Visible* item : group)
                    stillParts.push_back({item->placed->mesh, StillPart::instanced});
            } else {
                AddInstanced(moving, group);
            }
            continue;
        }
        for (const Visible* item : group) {
            if (stands(item)) {
                stillMerged.push_back(item);
                stillParts.push_back({item->placed->mesh, StillPart::merged});
            } else {
                merged.push_back(item);
            }
        }
    }

    // Blending goes from back to front across all that is see-through, which is therefore kept only while all of it
    // stands still.
    translucent.clear();
    // An opaque object with some see-through faces is in this list as well as in a group, and each
    // path takes only its own faces. The shadow pass does not blend and needs no such list.
    if (pass == Pass::Color) {
        for (const Visible& item : visible) {
            if (item.mesh->hasTranslucentFaces || item.placed->material->color.a < 1)
                translucent.push_back(&item);
        }
        // Larger depth is farther away. The pointers lead into `visible`, so equal depths are
        // settled by scene order and do not flicker between builds.
        std::ranges::sort(translucent, std::greater{},
                          [](const Visible* item) { return std::pair(item->depth, item); });
    }
    const bool translucentStands = !translucent.empty() && std::ranges::all_of(translucent, stands);
    if (translucentStands)
        for (const Visible* item : translucent)
            stillParts.push_back({item->placed->mesh, StillPart::translucent});

    // Group order shifts as other objects come and go. Sorting makes the comparison below depend
    // only on which objects stand still and how each is drawn.
    std::ranges::sort(stillParts, {}, [](const StillPart& part) {
        return std::pair(reinterpret_cast<std::uintptr_t>(part.ref), part.kind);
    });
    // Comparing the refs is enough, without materials or matrices, because an object that has
    // changed since it was first seen is never still. The view counts because it decides which
    // faces were culled.
    if (!stillBuilt || stillPass != pass || stillParts != stillBuiltFrom || view.worldToClip != stillView.worldToClip ||
        view.forward != stillView.forward) {
        // A mesh of which a copy that stood still has gone, as a parcel leaves a pile, may do that again.
        for (const StillPart& part : stillBuiltFrom)
            if (const auto gone = seen.find(part.ref); gone != seen.end() && gone->second.lastBuild != builds)
                restless.insert(gone->second.mesh);
        stillBuilt = true;
        stillPass = pass;
        stillView = view;
        stillBuiltFrom.swap(stillParts);
        still.vertices.clear();
        still.indices.clear();
        still.draws.clear();
        still.instances.assign(1, {});
        for (const Group group : stillInstanced)
            AddInstanced(still, group);
        AddMerged(still, stillMerged, false);
        if (translucentStands)
            AddMerged(still, translucent, true);
        // Rises only when `still` is refilled, so an equal number means equal contents.
        ++still.version;
    }

    // Opaque faces go in before the see-through ones that blend over them.
    AddMerged(moving, merged, false);
    if (!translucentStands)
        AddMerged(moving, translucent, true);
    ++moving.version;
    return {still, moving};
}

// Compares the input with the copies from RememberInput, item by item, so a new order counts as a
// change. The mesh pointer is checked besides the ref, since another mesh may have been put into
// the same ref.
bool MeshBatcher::IsAsBuilt(std::span<const PlacedMesh> meshes, const ViewVolume& view, Pass forPass) const
{
    if (!built || forPass != pass || meshes.size() != builtFrom.size() || view.worldToClip != builtView.worldToClip ||
        view.forward != builtView.forward)
        return false;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const PlacedMesh& placed = meshes[i];
        const Placed& was = builtFrom[i];
        if (placed.mesh != was.ref || placed.mesh->get() != was.mesh || placed.localToWorld != was.localToWorld ||
            !(*placed.material == was.material))
            return false;
    }
    return true;
}

void MeshBatcher::RememberInput(std::span<const PlacedMesh> meshes, const ViewVolume& view)
{
    built = true;
    builtView = view;
    builtFrom.clear();
    // The material is copied because the input only points to it, and a change made in place would
    // otherwise go unnoticed.
    for (const PlacedMesh& placed : meshes)
        builtFrom.push_back({placed.mesh, placed.mesh->get(), *placed.material, placed.localToWorld});
}

// Updates the history of one object and tells whether it belongs in the still batches. It must run
// once per build for each ref: on a second call lastBuild + 1 no longer equals `builds`, and the
// object would count as moving. `moved` is never reset, so an object that has changed once stays
// out until Forget drops its entry.
bool MeshBatcher::StandsStill(const PlacedMesh& placed)
{
    const Mesh* mesh = placed.mesh->get();
    const std::int64_t frame = Time::Frame();
    const auto [entry, isNew] = seen.try_emplace(placed.mesh);
    Seen& was = entry->second;
    if (isNew) {
        was = {mesh, *placed.material, placed.localToWorld, frame, builds, false};
        return false;
    }
    // What comes and goes counts as moving too.
    if (was.mesh != mesh || was.localToWorld != placed.localToWorld || !(was.material == *placed.material) ||
        was.lastBuild + 1 != builds) {
        // It is the mesh shown before that becomes restless, which keeps all its other copies out
        // of the still batches as well.
        restless.insert(was.mesh);
        was.mesh = mesh;
        was.material = *placed.material;
        was.localToWorld = placed.localToWorld;
        was.moved = true;
    }
    was.lastBuild = builds;
    return !was.moved && frame - was.since >= settlingFrames && !restless.contains(mesh);
}

// An object last seen in build 100 is dropped once `builds` exceeds 3700, which the check in build
// 3840 finds. The entries must go first, since the meshes in those that remain decide what stays
// in `restless`. Remembered mesh pointers are only compared, never followed, so they may outlive
// their meshes.
void MeshBatcher::Forget()
{
    std::erase_if(seen, [this](const auto& entry) { return entry.second.lastBuild + forgetAfter < builds; });
    std::unordered_set<const Mesh*> shown;
    for (const auto& [ref, was] : seen)
        shown.insert(was.mesh);
    std::erase_if(restless, [&](const Mesh* mesh) { return !shown.contains(mesh); });
}

void MeshBatcher::Cull(std::span<const PlacedMesh> meshes, const ViewVolume& view)
{
    visible.clear();
    for (const PlacedMesh& placed : meshes) {
        // Asked before any culling, so that an object off screen keeps its history instead of
        // counting as one that comes and goes.
        const bool stands = StandsStill(placed);
        const Mesh& mesh = **placed.mesh;
        const Material& material = *placed.material;
        // Written as a negation so that a NaN alpha is skipped too.
        if (mesh.faces.empty() || !(material.color.a > 0) || (pass == Pass::Shadow && !material.castsShadow))
            continue;
        const Mat4 localToClip = view.worldToClip * placed.localToWorld;
        const glm::mat3 axes(placed.localToWorld);
        if (!IsInView(mesh.bounds, localToClip) || std::abs(glm::determinant(axes)) < leastDeterminant)
            continue;
        // With the view direction brought into mesh space, faces can be tested by their stored
        // normals, and the sign stays right even under uneven scaling. It is normalized because
        // SideOf and the side tolerance expect unit length.
        const Vec3 forward = glm::normalize(glm::inverse(axes) * view.forward);
        const float depth = (localToClip * Vec4(mesh.bounds.Centre(), 1)).z;
        visible.push_back({&placed, &mesh, localToClip, forward, SideOf(forward), depth, stands});
    }
}

// Gathers the fully opaque objects into runs that share a mesh and a side. Those with alpha below
// 1 are left to the see-through list, which is also why they cast no shadow.
void MeshBatcher::FormGroups()
{
    opaque.clear();
    for (const Visible& item : visible) {
        if (item.placed->material->color.a >= 1)
            opaque.push_back(&item);
    }
    // Equal mesh and side must be neighbours for the search below. The item as last key keeps
    // scene order within a group, so its leader is the first in the scene.
    std::ranges::sort(opaque, {}, [](const Visible* item) { return std::tuple(item->mesh, item->side, item); });

    groups.clear();
    for (auto first = opaque.begin(); first != opaque.end();) {
        const auto end = std::find_if(first, opaque.end(), [&](const Visible* item) {
            return item->mesh != (*first)->mesh || item->side != (*first)->side;
        });
        groups.emplace_back(first, end);
        first = end;
    }
    // Ties go by the order of the scene, so that a picture does not depend on where in memory the meshes lie.
    std::ranges::sort(groups, std::greater{},
                      [](Group group) { return std::pair(group.size() * group[0]->mesh->vertices.size(), group[0]); });
}

// Chooses faces once for the whole group, by the leader's view direction. The indices refer to the
// mesh's own vertices, not to those in the batch, so the draw names its mesh.
void MeshBatcher::AddInstanced(Batches& batches, Group group)
{
    const Visible& leader = *group[0];
    // A face at 0.02 is turned away from the leader but may face another member, so a group keeps
    // it, as 0.02 is below 0.027. A single object needs no such margin.
    const float tolerance = group.size() > 1 ? sideTolerance : 0;
    const std::size_t firstIndex = batches.indices.size();
    for (const Mesh::Patch& patch : leader.mesh->patches) {
        if (std::ranges::none_of(group, [&](const Visible* item) { return IsInView(patch.bounds, item->localToClip); }))
            continue;
        // What was built last tends to lie on top, and drawing that first saves shading what it hides.
        for (const Mesh::Face& face :
             std::span(leader.mesh->faces).subspan(patch.firstFace, patch.faceCount) | std::views::reverse) {
            if (IsOpaque(face) && glm::dot(face.normal, leader.localForward) < tolerance)
                AddFan(batches, face.firstVertex, face.vertexCount);
        }
    }
    // Leaves before any instance is added, so that no empty draw is made.
    if (batches.indices.size() == firstIndex)
        return;

    // The first instance is read from the size here, so the instances may be appended only
    // afterwards.
    batches.draws.push_back({.mesh = leader.placed->mesh,
                             .firstIndex = firstIndex,
                             .indexCount = batches.indices.size() - firstIndex,
                             .firstInstance = batches.instances.size(),
                             .instanceCount = group.size()});
    for (const Visible* item : group)
        batches.instances.push_back(InstanceOf(*item->placed));
}

// Puts all members into a single draw over the batch's own vertices; if no face is left, no draw
// is made.
void MeshBatcher::AddMerged(Batches& batches, Group members, bool translucent)
{
    const std::size_t firstIndex = batches.indices.size();
    for (const Visible* item : members)
        Merge(batches, *item, translucent);
    if (const std::size_t indexCount = batches.indices.size() - firstIndex; indexCount > 0)
        batches.draws.push_back(
            {.firstIndex = firstIndex, .indexCount = indexCount, .instanceCount = 1, .translucent = translucent});
}

void MeshBatcher::Merge(Batches& batches, const Visible& item, bool translucent)
{
    const Mat4& localToWorld = item.placed->localToWorld;
    // The inverse transpose keeps normals upright to their faces under uneven scaling.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(localToWorld)));
    const Instance instance = InstanceOf(*item.placed);

    const auto add = [&](const Mesh::Face& face) {
        // An object with alpha below 1 is see-through as a whole, so the translucent round takes
        // even its opaque faces.
        const bool wanted = translucent ? face.translucent || instance.color.a < 1 : IsOpaque(face);
        if (!wanted || glm::dot(face.normal, item.localForward) >= 0)
            return;
        const glm::i8vec3 normal(glm::normalize(turnNormal * face.normal) * static_cast<float>(INT8_MAX));
        // The corners are appended just below, so the present vertex count is the index of the
        // first.
        AddFan(batches, batches.vertices.size(), face.vertexCount);
        // Each vertex is taken by value, since the mesh is shared and must not change.
        for (Mesh::Vertex vertex : std::span(item.mesh->vertices).subspan(face.firstVertex, face.vertexCount)) {
            vertex.position = localToWorld * Vec4(vertex.position, 1);
            vertex.normal = {normal.x, normal.y, normal.z};
            if (pass == Pass::Color)
                ApplyMaterial(vertex, instance);
            batches.vertices.push_back(vertex);
        }
    };

    for (const Mesh::Patch& patch : item.mesh->patches) {
        if (!IsInView(patch.bounds, item.localToClip))
            continue;
        const auto faces = std::span(item.mesh->faces).subspan(patch.firstFace, patch.faceCount);
        // See-through faces keep the order in which they were built, so that later ones blend over
        // earlier ones.
        if (translucent)
            std::ranges::for_each(faces, add);
        else
            std::ranges::for_each(faces | std::views::reverse, add);
    }
}

// Splits a convex face into triangles around its first corner. Five corners from vertex 10 give 10
// 11 12, 10 12 13 and 10 13 14; fewer than three give nothing.
void MeshBatcher::AddFan(Batches& batches, std::size_t firstVertex, std::uint32_t vertexCount)
{
    const auto first = static_cast<std::uint32_t>(firstVertex);
    for (std::uint32_t corner = 2; corner < vertexCount; ++corner) {
        batches.indices.push_back(first);
        batches.indices.push_back(first + corner - 1);
        batches.indices.push_back(first + corner);
    }
}

bool MeshBatcher::IsOpaque(const Mesh::Face& face) const
{
    // In the shadow pass the face's own flag decides, so even a translucent face is drawn there if
    // it casts a shadow.
    return pass == Pass::Shadow ? face.castsShadow : !face.translucent;
}

} // namespace qb
