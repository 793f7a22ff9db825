/*
 * Turns a draw list into triangles for one shader and one atlas. Draw sets the OpenGL state and
 * binds atlas, layout and buffer, on which Add and Flush rely without binding them again. Add
 * collects vertices run by run, and Flush sends them in one call. A flush comes early only when
 * the atlas is full, because the waiting vertices still point at its old contents.
 */
#include "engine/canvas/CanvasPass.h"

#include "engine/canvas/Atlas.h"
#include "engine/canvas/Fonts.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace qb {
namespace {

// Maps pixels to clip space: on a screen 800 wide, x = 0 gives -1, 400 gives 0 and 800 gives 1.
constexpr const char* vertexShader = R"(
uniform vec2 screen;
layout(location = 0) in vec4 place;
layout(location = 1) in vec4 tint;
layout(location = 2) in vec4 style;
out vec2 uv;
flat out vec4 color;
flat out vec4 look;
void main()
{
    gl_Position = vec4(place.xy / screen * 2.0 - 1.0, 0.0, 1.0);
    uv = place.zw;
    color = tint;
    look = style;
})";

// A sharpness above 0 marks a glyph, whose alpha is a distance field turned into coverage around
// the edge level; a sprite's texel is used as it is. Scaling only the alpha by `look.w` makes
// additive paint leave what lies below at full strength.
constexpr const char* fragmentShader = R"(
uniform sampler2D atlas;
in vec2 uv;
flat in vec4 color;
flat in vec4 look;
out vec4 pixel;
void main()
{
    vec4 texel = textureLod(atlas, uv, 0.0);
    float ink = clamp((texel.a - look.y) * look.x + 0.5, 0.0, 1.0);
    vec4 painted = (look.x > 0.0 ? vec4(ink) : texel) * color;
    // Lifted a little towards white, so that what is greyed looks faded rather than dark.
    vec3 grey = vec3(mix(dot(painted.rgb, vec3(0.299, 0.587, 0.114)), painted.a, 0.2));
    pixel = vec4(mix(painted.rgb, grey, look.z), painted.a * look.w);
})";

// The four floats reach the shader as `look.x` to `look.w`, so their order matters.
struct Style {
    // Screen pixels to the whole range of a glyph's field, and the level at which its edge lies; 0 for a sprite.
    float sharpness = 0, edge = 0;
    float grey = 0;
    // Premultiplied colour that covers nothing is added to what lies below.
    float covers = 1;
};

// Each attribute is read as four floats. Position and uv travel together as `place`, so they must
// stay adjacent and in this order.
struct Vertex {
    Vec2 position, uv;
    glm::vec4 tint;
    Style style;
};

Style StyleOf(const DrawList::Run& run)
{
    Style style{.grey = run.paint.grey ? 1.f : 0.f, .covers = run.paint.additive ? 0.f : 1.f};
    if (run.glyph) {
        constexpr float range = Glyph::reachOutside + Glyph::reachInside;
        style.edge = (Glyph::reachOutside - run.thicken * Glyph::em) / range;
        // Tiny text must still fade out before the field ends, or the glyph's rectangle shows.
        style.sharpness = std::max(range * run.scale / Glyph::em, 0.5f / style.edge);
    }
    return style;
}

void DeclareAttribute(unsigned location, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

} // namespace

struct CanvasPass::State {
    explicit State(int atlasSize) : atlas(atlasSize)
    {
        // The layout records the buffer bound while the attributes are declared, so the buffer is
        // bound first.
        glBindVertexArray(layout.Id());
        glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
        DeclareAttribute(0, offsetof(Vertex, position));
        DeclareAttribute(1, offsetof(Vertex, tint));
        DeclareAttribute(2, offsetof(Vertex, style));
        glBindVertexArray(0);
    }

    void Add(const DrawList& list, const DrawList::Run& run, Stats& stats)
    {
        auto region = atlas.Find(run);
        if (!region) {
            // The order is essential: clearing first would let new pictures replace those that
            // waiting vertices show. A picture that does not fit even the empty atlas makes
            // value() throw.
            Flush(stats);
            atlas.Clear();
            region = atlas.Find(run).value();
        }
        const Color& color = run.paint.color;
        // Premultiplies the colour: (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5), as the
        // blend function in Draw expects.
        const glm::vec4 tint = glm::vec4{color.r, color.g, color.b, 1} * std::clamp(color.a, 0.f, 1.f);
        const Style style = StyleOf(run);
        for (const DrawList::Corner& corner : list.Corners(run))
            vertices.push_back({corner.position, region->origin + corner.uv * region->extent, tint, style});
    }

    void Flush(Stats& stats)
    {
        if (vertices.empty())
            return;
        const auto count = static_cast<int>(vertices.size());
        glBufferData(GL_ARRAY_BUFFER, count * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, count);
        vertices.clear();
        stats.drawCalls += 1;
        stats.triangles += count / 3;
    }

    Atlas atlas;
    gl::Program program{vertexShader, fragmentShader};
    gl::VertexArray layout;
    gl::Buffer buffer;
    std::vector<Vertex> vertices;
};

CanvasPass::CanvasPass(int atlasSize) : state(std::make_unique<State>(atlasSize)) {}

CanvasPass::~CanvasPass() = default;

CanvasPass::Stats CanvasPass::Draw(const DrawList& list, int width, int height)
{
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    state->program.Use();
    glUniform2f(state->program.Uniform("screen"), static_cast<float>(width), static_cast<float>(height));
    // Bound before any run is added, since Find uploads into the bound texture.
    state->atlas.Bind();
    glBindVertexArray(state->layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, state->buffer.Id());

    Stats stats;
    for (const DrawList::Run& run : list.Runs())
        state->Add(list, run, stats);
    state->Flush(stats);

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    return stats;
}

} // namespace qb
