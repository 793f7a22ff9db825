/*
 * Runs a frame from posing to a finished picture. The poses come first, then the 3D scene goes
 * into the frame, then particles and canvases are drawn flat on top. Showing and capturing reuse
 * that stored frame, so a draw has to come before either.
 */
#include "engine/render/Renderer.h"

#include "engine/canvas/CanvasPass.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScenePass.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace qb {
namespace {

void CollectMeshes(std::vector<PlacedMesh>& meshes)
{
    meshes.clear();
    // The entries point into the live components, so the list holds good only until those change
    // and is gathered again for each frame.
    Global<ActiveList<MeshRenderer>>().ForEach([&](const MeshRenderer& renderer) {
        if (renderer.mesh)
            meshes.push_back({&renderer.mesh, &renderer.material, renderer.GetObject().WorldMatrix()});
    });
}

} // namespace

struct Renderer::Passes {
    std::optional<RenderTarget> frame;
    std::vector<PlacedMesh> meshes;
    ScenePass scene;
    DrawList canvases;
    CanvasPass canvas;
};

Renderer::Renderer(GlContext& context) : context(context), passes(std::make_unique<Passes>()) {}

// Defined here because unique_ptr needs the complete Passes type to delete it.
Renderer::~Renderer() = default;

RenderStats Renderer::Draw(int width, int height)
{
    std::optional<RenderTarget>& frame = passes->frame;
    if (!frame || frame->Width() != width || frame->Height() != height)
        frame.emplace(width, height);

    // Has to come before the meshes are collected, as their world matrices are read there.
    Engine::Get().On(Phase::Pose).Emit();

    CollectMeshes(passes->meshes);
    RenderStats stats = passes->scene.Draw(passes->meshes, Camera::Main().View(), Global<Lighting>(), *frame);

    passes->canvases.Clear();
    ParticleSystem::DrawScene(passes->canvases);
    Canvas::DrawAll(passes->canvases);
    // The scene pass ends with its own multisampled picture bound for reading, so the frame is
    // bound again.
    frame->Bind();
    const CanvasPass::Stats flat = passes->canvas.Draw(passes->canvases, width, height);
    return stats += {flat.drawCalls, flat.triangles};
}

void Renderer::Present() const
{
    // With no frame drawn yet, value() throws std::bad_optional_access.
    passes->frame.value().CopyToWindow();
    context.Swap();
}

Screenshot Renderer::Capture() const
{
    const RenderTarget& frame = passes->frame.value();
    frame.Bind();
    return Screenshot::Read(frame.Width(), frame.Height());
}

} // namespace qb
