/*
 * Defines two commands that draw the scene as it stands, without stepping the engine: one saves
 * the picture as a PNG, the other reports counts. Both draw through the one Easel that Global
 * holds.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "play/Command.h"

namespace qb::play {
namespace {

// Made for the first picture, so that a run without any never touches the graphics library.
struct Easel {
    RenderStats Draw()
    {
        const glm::ivec2 size = Engine::Get().screenSize.Get();
        return renderer.Draw(size.x, size.y);
    }

    // Has to stay above the renderer, which is built from it: members are destroyed in reverse
    // order, so the context outlives the renderer.
    GlContext context;
    Renderer renderer{context};
};

const Command shot("shot", [](Player&, Arguments& arguments) -> Json {
    Easel& easel = Global<Easel>();
    easel.Draw();
    easel.renderer.Capture().SavePng(arguments.Rest());
    return {};
});

const Command stats("stats", [](Player&, Arguments&) -> Json {
    // Draws first, since three of the counts below describe this very drawing.
    const RenderStats drawn = Global<Easel>().Draw();
    return Json::Object{{"frames", Engine::Get().Frame()},
                        {"objects", Scene::Get().CountObjects()},
                        {"drawCalls", drawn.drawCalls},
                        {"triangles", drawn.triangles},
                        {"stillBatchesBuilt", drawn.stillBatchesBuilt},
                        {"errors", Log::ErrorCount()}};
});

} // namespace
} // namespace qb::play
