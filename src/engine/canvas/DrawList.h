#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/canvas/TextLayout.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace qb {

// Maps the plane onto itself: where the two axes point, and where the origin lies.
struct Affine2 {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    // Scales, then turns anticlockwise, then moves.
    static Affine2 From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});
    // What a 3D matrix does to x and y.
    static Affine2 From(const glm::mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Affine2 operator*(const Affine2& inner) const;
};

struct Paint {
    Color color{1, 1, 1, 1};
    bool grey = false;
    bool additive = false;
};

struct TextPaint {
    Color color{1, 1, 1, 1};
    Color outlineColor{0, 0, 0, 1};
    // In the text's own units; at most a fifth of the font size.
    float outlineWidth = 0;
    // How far a second copy of the outline hangs below the text.
    float shadowDrop = 0;
    // Fades glyphs, tagged colours and outline alike.
    float alpha = 1;
    bool grey = false;
    int visibleCharacters = std::numeric_limits<int>::max();
};

// One frame's flat pictures in the order of painting, as triangles in screen pixels from the lower left corner, y up.
// Shapes are given in local units and pass through `transform` and `clip` as they are added. The list knows no
// graphics API; CanvasPass draws it. Reusing one list from frame to frame allocates nothing.
class DrawList {
public:
    // A corner of a free triangle. Its `uv` runs from (0, 0) at the sprite's lower left to (1, 1).
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    // Consecutive corners, three a triangle, that share a picture and a paint.
    struct Run {
        Sprite sprite;
        const Glyph* glyph = nullptr;
        // Screen pixels to a unit of the sprite, or to the glyph's font size.
        float scale = 1;
        // How far the glyph is thickened, as a share of the font size.
        float thicken = 0;
        Paint paint;
        std::uint32_t first = 0, count = 0;
    };

    // From local units to screen pixels.
    Affine2 transform;
    // In screen pixels.
    std::optional<Rect> clip;

    // Empties the list and resets the transform and the clip.
    void Clear();

    // Stretches the whole sprite over the rectangle.
    void AddSprite(Sprite sprite, const Rect& rect, const Paint& paint = {});
    // Keeps the sprite's border, times `borderScale`, and stretches the rest. In a rectangle too small for it the
    // border shrinks evenly, so that round corners stay round.
    void AddSliced(Sprite sprite, const Rect& rect, const Paint& paint = {}, float borderScale = 1);
    // Shows only `part` of the stretched sprite, (0, 0, 1, 1) being all of it: a horizontal or vertical fill.
    void AddPart(Sprite sprite, const Rect& rect, const Rect& part, const Paint& paint = {});
    // Shows the share `amount` of a full turn about the centre, from `startDegrees` clockwise of the top.
    void AddRadial(Sprite sprite, const Rect& rect, float amount, const Paint& paint = {}, bool clockwise = true,
                   float startDegrees = 0);
    // `size` is how large the whole sprite would be in local units; it decides how finely it is rasterised.
    void AddTriangles(Sprite sprite, std::span<const Corner> triangles, Vec2 size, const Paint& paint = {});
    // `corner` is the lower left corner of the box that the text was laid out in.
    void AddText(const TextLayout& layout, Vec2 corner, const TextPaint& paint = {});

    bool Empty() const { return runs.empty(); }
    std::span<const Run> Runs() const { return runs; }
    std::span<const Corner> Corners(const Run& run) const { return {corners.data() + run.first, run.count}; }

private:
    void AddGlyphs(const TextLayout& layout, Vec2 corner, const TextPaint& paint, bool outline);
    void AddQuad(const Rect& rect, const Rect& uv);
    void AddTriangle(std::array<Corner, 3> triangle);
    // Makes a run of the corners added since the last one.
    void CloseRun(Run run);
    float ScaleFor(Sprite sprite, Vec2 size) const;
    float PixelsPerUnit() const;

    std::vector<Corner> corners;
    std::vector<Run> runs;
};

} // namespace qb
