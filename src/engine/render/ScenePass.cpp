/*
 * Draws the placed meshes twice, first as depth seen from the sun and then in colour, where the
 * shadow map made by the first pass is looked up. Each pass has its own batcher and buffers, while
 * vertex buffers of single meshes are shared by both. Colours go to a multisampled picture, which
 * is copied to the target at the end. One vertex array serves all draws and is pointed at new
 * buffers before each of them.
 */
#include "engine/render/ScenePass.h"

#include "engine/render/SceneShaders.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace qb {
namespace {

using Vertex = Mesh::Vertex;
using Instance = MeshBatcher::Instance;

constexpr int samples = 4;
constexpr GLuint vertexAttributes = 5;
// Counts the four-float slots in Instance, each of which feeds one shader input, so Instance has
// to consist of such slots alone.
constexpr GLuint instanceAttributes = sizeof(Instance) / sizeof(Vec4);
// How far off a face its shadow is looked up, in texels of the shadow map, and the least such distance in the world.
constexpr float shadowOffsetTexels = 1.6f;
constexpr float leastShadowOffset = 0.02f;

// With a buffer bound, OpenGL reads this pointer argument as a byte offset into it.
const void* Offset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

template <class T>
void Upload(GLenum kind, const gl::Buffer& buffer, const std::vector<T>& data, GLenum usage)
{
    glBindBuffer(kind, buffer.Id());
    glBufferData(kind, data.size() * sizeof(T), data.data(), usage);
}

// Each attribute remembers the buffer that is bound when its pointer is set, so the bind has to
// come first. Normalised bytes reach the shader as fractions: 255 in a colour becomes 1.0, and 127
// in a normal becomes 1.0.
void PointAtVertices(const gl::Buffer& buffer)
{
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 4, GL_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    // Takes four bytes from tinted onwards, so the fields after it must keep the order in which
    // the shader unpacks them.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, tinted)));
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, pattern)));
}

// OpenGL ES 3.0 draws have no first-instance argument, so the start is built into the offsets.
// With an Instance of 96 bytes and first 10, slot 2 starts at 10 * 96 + 2 * 16 = 992.
void PointAtInstances(const gl::Buffer& buffer, std::size_t first)
{
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    for (GLuint i = 0; i < instanceAttributes; ++i)
        glVertexAttribPointer(vertexAttributes + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              Offset(first * sizeof(Instance) + i * sizeof(Vec4)));
}

void SetUniform(const gl::Program& program, const char* name, const Mat4& matrix)
{
    glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, &matrix[0][0]);
}

void SetUniform(const gl::Program& program, const char* name, Color color)
{
    glUniform3f(program.Uniform(name), color.r, color.g, color.b);
}

// See-through faces are still tested against depth but do not write it, so they cannot hide what
// is drawn after them.
void SetTranslucent(bool translucent)
{
    glDepthMask(!translucent);
    (translucent ? glEnable : glDisable)(GL_BLEND);
}

} // namespace

ScenePass::ScenePass()
    : shadowProgram(shaders::shadowVertex, shaders::shadowFragment),
      colorProgram(shaders::colorVertex, shaders::colorFragment)
{
    glBindVertexArray(vertexArray.Id());
    for (GLuint attribute = 0; attribute < vertexAttributes + instanceAttributes; ++attribute) {
        glEnableVertexAttribArray(attribute);
        // A divisor of 0 moves to the next value with each vertex, and 1 with each instance.
        glVertexAttribDivisor(attribute, attribute < vertexAttributes ? 0 : 1);
    }
    glBindVertexArray(0);
}

RenderStats ScenePass::Draw(std::span<const PlacedMesh> meshes, const ViewVolume& camera, const Lighting& lighting,
                            const RenderTarget& target)
{
    if (!multisampled || multisampled->Width() != target.Width() || multisampled->Height() != target.Height()) {
        multisampled.emplace(target.Width(), target.Height(), samples);
        shadowMap.emplace(target.Width(), target.Height());
    }
    // Drops the vertex buffers of meshes that nobody owns any more. The entries hold weak
    // pointers, so they do not keep a mesh alive themselves.
    std::erase_if(residentMeshes, [](const auto& entry) { return entry.second.mesh.expired(); });

    // The vertex array also records the index buffer binding, so it has to be bound before any
    // indices are uploaded or drawn.
    glBindVertexArray(vertexArray.Id());
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Shadows go first because the colour pass reads both the shadow map and the view it was made
    // with.
    RenderStats stats = DrawShadows(meshes, camera, lighting);
    stats += DrawColors(meshes, camera, lighting);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);

    multisampled->CopyTo(target);
    return stats;
}

RenderStats ScenePass::DrawShadows(std::span<const PlacedMesh> meshes, const ViewVolume& camera,
                                   const Lighting& lighting)
{
    // Begin comes before View() is read, as the view depends on this camera and light. The
    // direction must not be zero, since it could not be normalised.
    shadowMap->Begin(camera, glm::normalize(lighting.direction));
    shadowProgram.Use();
    SetUniform(shadowProgram, "worldToClip", shadowMap->View().worldToClip);

    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the sun, more so on slanted faces, to keep faces
    // from shadowing themselves.
    glPolygonOffset(1, 2);
    const RenderStats stats = Submit(shadowBatching, meshes, shadowMap->View(), MeshBatcher::Pass::Shadow);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return stats;
}

RenderStats ScenePass::DrawColors(std::span<const PlacedMesh> meshes, const ViewVolume& camera,
                                  const Lighting& lighting)
{
    // Also sets the viewport back from the shadow map's to the picture's.
    multisampled->Bind();
    glClearColor(lighting.background.r, lighting.background.g, lighting.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    colorProgram.Use();
    SetUniform(colorProgram, "worldToClip", camera.worldToClip);
    SetUniform(colorProgram, "worldToShadowClip", shadowMap->View().worldToClip);
    SetUniform(colorProgram, "sun", lighting.sun);
    SetUniform(colorProgram, "sky", lighting.sky);
    SetUniform(colorProgram, "bounce", lighting.bounce);
    // The view looks the way the light travels, so its reverse points at the sun.
    const Vec3 toSun = -shadowMap->View().forward;
    glUniform3f(colorProgram.Uniform("toSun"), toSun.x, toSun.y, toSun.z);
    glUniform2f(colorProgram.Uniform("shadowTexel"), shadowMap->Texel().x, shadowMap->Texel().y);
    // With a shadow texel 0.05 wide in the world the offset is 1.6 * 0.05 = 0.08; at 0.01 it would
    // be 0.016, so the least offset of 0.02 is used.
    glUniform1f(colorProgram.Uniform("shadowOffset"),
                std::max(shadowOffsetTexels * shadowMap->WorldTexel(), leastShadowOffset));
    shadowMap->BindTexture();

    return Submit(colorBatching, meshes, camera, MeshBatcher::Pass::Color);
}

RenderStats ScenePass::Submit(Batching& batching, std::span<const PlacedMesh> meshes, const ViewVolume& view,
                              MeshBatcher::Pass pass)
{
    // Read before Build so that the difference counts this pass alone: 7 before and 9 after means
    // 2 batches built.
    const std::uint64_t stillBuilds = batching.batcher.StillBuilds();
    const MeshBatcher::Frame frame = batching.batcher.Build(meshes, view, pass);
    RenderStats stats;
    stats.stillBatchesBuilt = static_cast<int>(batching.batcher.StillBuilds() - stillBuilds);
    // As if still and moving were one: instanced draws go first, as two faces at one depth show the first that was
    // drawn, and whatever is see-through goes over all that is not.
    for (const Share share : {Share::Instanced, Share::Merged, Share::Translucent}) {
        stats += SubmitDraws(frame.still, batching.still, share);
        stats += SubmitDraws(frame.moving, batching.moving, share);
    }
    // Depth writes must be on again by the next pass, as glClear leaves the depth buffer alone
    // while they are off.
    SetTranslucent(false);
    return stats;
}

RenderStats ScenePass::SubmitDraws(const MeshBatcher::Batches& batches, BatchBuffers& buffers, Share share)
{
    // Submit calls this once per share, and the version lets the first call upload for all three.
    // Buffers start at version 0, so batches with anything in them need a different number to be
    // uploaded.
    if (buffers.version != batches.version) {
        buffers.version = batches.version;
        const GLenum usage = buffers.changesOften ? GL_STREAM_DRAW : GL_STATIC_DRAW;
        Upload(GL_ARRAY_BUFFER, buffers.vertices, batches.vertices, usage);
        Upload(GL_ARRAY_BUFFER, buffers.instances, batches.instances, usage);
        Upload(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, batches.indices, usage);
    }

    RenderStats stats;
    for (const MeshBatcher::Draw& draw : batches.draws) {
        // Being see-through outranks having a mesh, so a translucent instanced draw waits for the
        // last share.
        const Share drawn = draw.translucent ? Share::Translucent : draw.mesh ? Share::Instanced : Share::Merged;
        if (drawn != share)
            continue;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices.Id());
        // An instanced draw takes its vertices from the mesh's own buffer and a merged one from
        // the batch, but both take indices and instances from the batch.
        PointAtVertices(draw.mesh ? VerticesOf(*draw.mesh) : buffers.vertices);
        PointAtInstances(buffers.instances, draw.firstInstance);
        SetTranslucent(draw.translucent);
        glDrawElementsInstanced(GL_TRIANGLES, draw.indexCount, GL_UNSIGNED_INT,
                                Offset(draw.firstIndex * sizeof(std::uint32_t)), draw.instanceCount);
        // Counts one draw call; 36 indices drawn for 50 instances make 36 / 3 * 50 = 600
        // triangles.
        stats += {1, static_cast<int>(draw.indexCount / 3 * draw.instanceCount)};
    }
    return stats;
}

const gl::Buffer& ScenePass::VerticesOf(const MeshRef& mesh)
{
    // A mesh is uploaded only when first met, so later changes to its vertices would not reach the
    // card. The returned reference survives further insertions.
    const auto [entry, isNew] = residentMeshes.try_emplace(mesh.get());
    if (isNew) {
        entry->second.mesh = mesh;
        Upload(GL_ARRAY_BUFFER, entry->second.vertices, mesh->vertices, GL_STATIC_DRAW);
    }
    return entry->second.vertices;
}

} // namespace qb
