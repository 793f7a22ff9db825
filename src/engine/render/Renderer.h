#pragma once

#include "engine/render/RenderStats.h"
#include "engine/render/Screenshot.h"

#include <memory>

namespace qb {

class GlContext;

// Draws frames of the running engine into a picture of its own, which is then shown or read back. Only a host that
// wants pictures makes one: the game runs the same without.
class Renderer {
public:
    // The context must outlive the renderer.
    explicit Renderer(GlContext& context);
    ~Renderer();

    // Has the animators take their poses, then draws the scene as the main camera sees it, and the canvases over
    // it. Those are laid out in screen pixels, so the picture should be of the size of the engine's screen.
    RenderStats Draw(int width, int height);

    // These pass on the frame that was drawn last.
    void Present() const;
    Screenshot Capture() const;

private:
    struct Passes;

    GlContext& context;
    std::unique_ptr<Passes> passes;
};

} // namespace qb
