#pragma once

#include <memory>

namespace qb {

class DrawList;

// Paints draw lists over the bound framebuffer. Sprites and glyphs share one atlas and one shader, so a whole list
// is one draw call; only when the atlas runs full is it emptied and the rest drawn in another.
// It is made, used and destroyed with a current OpenGL ES context.
class CanvasPass {
public:
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };

    static constexpr int defaultAtlasSize = 4096;

    explicit CanvasPass(int atlasSize = defaultAtlasSize);
    ~CanvasPass();

    // Sets the viewport, and leaves depth testing, face culling and blending off.
    Stats Draw(const DrawList& list, int width, int height);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace qb
