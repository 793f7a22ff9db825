/*
 * Turns shapes into screen-space triangles and groups them into runs. The Add methods work in
 * local units and hand triangles to AddTriangle, which applies the transform and then the clip.
 * CloseRun then claims the corners added since the last run, so each shape must close its run
 * before another with a different picture or paint begins. The scale stored in a run tells the
 * atlas how finely to rasterise.
 */
#include "engine/canvas/DrawList.h"

#include "engine/canvas/Fonts.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

using Corner = DrawList::Corner;

constexpr Rect wholeSprite{0, 0, 1, 1};
constexpr float widestOutline = 0.2f;

// A triangle with what the four sides of a rectangle can make of it.
struct Polygon {
    // Keeps what lies on the side of `limit` that `direction` points to.
    void Cut(int axis, float limit, float direction)
    {
        // Cutting reads from a copy, because the kept corners are written over the old ones.
        const Polygon whole = *this;
        count = 0;
        for (int i = 0; i < whole.count; ++i) {
            const Corner &from = whole.corners[i], &to = whole.corners[(i + 1) % whole.count];
            const float fromDepth = (from.position[axis] - limit) * direction;
            const float toDepth = (to.position[axis] - limit) * direction;
            if (fromDepth >= 0)
                corners[count++] = from;
            // A corner exactly on the limit has depth 0: it is kept above and does not count as a
            // crossing, so it is not added twice.
            if (fromDepth * toDepth < 0) {
                // From x = -2 to 6 with the limit at 0 the depths are -2 and 6, so the share is -2
                // / -8 = 0.25 and the cut falls at x = 0.
                const float share = fromDepth / (fromDepth - toDepth);
                corners[count] = {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share)};
                // Set outright, so that rounding in the mix cannot leave the corner beside the
                // limit.
                corners[count++].position[axis] = limit;
            }
        }
    }

    // A cut adds at most one corner to a convex shape, so a triangle has at most 7 after four
    // cuts.
    std::array<Corner, 12> corners;
    int count = 0;
};

Vec2 PointIn(const Rect& rect, Vec2 share)
{
    return rect.Min() + rect.Size() * share;
}

// Where a ray from the middle of the unit square leaves it.
Vec2 SquareRim(float degreesFromTop)
{
    const Vec2 direction{std::sin(glm::radians(degreesFromTop)), std::cos(glm::radians(degreesFromTop))};
    // Dividing by the larger component stretches the ray to the square's side: 0 degrees gives
    // (0.5, 1), 45 gives (1, 1) and 90 gives (1, 0.5).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

bool Invisible(const Rect& rect, const Paint& paint)
{
    return paint.color.a <= 0 || rect.IsEmpty();
}

} // namespace

Affine2 Affine2::From(Vec2 position, float degrees, Vec2 scale)
{
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

// The result applies `inner` first. Its axes are directions and are only turned and scaled, while
// its origin is a point and is moved as well.
Affine2 Affine2::operator*(const Affine2& inner) const
{
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
}

void DrawList::Clear()
{
    corners.clear();
    runs.clear();
    transform = {};
    clip.reset();
}

void DrawList::AddSprite(Sprite sprite, const Rect& rect, const Paint& paint)
{
    AddPart(sprite, rect, wholeSprite, paint);
}

void DrawList::AddPart(Sprite sprite, const Rect& rect, const Rect& part, const Paint& paint)
{
    if (Invisible(rect, paint))
        return;
    // The same share cuts rectangle and picture: a part 0.3 wide of a rectangle 100 wide paints 30
    // units with uv from 0 to 0.3. The scale below still uses the full rectangle, since it
    // describes the whole sprite.
    const Vec2 corner = PointIn(rect, {part.x, part.y});
    AddQuad({corner.x, corner.y, rect.width * part.width, rect.height * part.height}, part);
    CloseRun({.sprite = sprite, .scale = ScaleFor(sprite, rect.Size()), .paint = paint});
}

void DrawList::AddSliced(Sprite sprite, const Rect& rect, const Paint& paint, float borderScale)
{
    if (!sprite.HasBorder())
        return AddSprite(sprite, rect, paint);
    if (Invisible(rect, paint))
        return;
    const auto [left, top, right, bottom] = sprite.Border();
    const Vec2 size = sprite.Size();
    // Borders of 20 and 20 in a width of 30 give 30 / 40 = 0.75, so each is 15 wide and the empty
    // middle is skipped by AddQuad. An axis without borders divides by zero to infinity, which
    // never is the minimum.
    const float scale = std::min({borderScale, rect.width / (left + right), rect.height / (top + bottom)});
    const float xs[] = {0, left * scale, rect.width - right * scale, rect.width};
    // Rows run upwards, so the bottom border comes first here and in `vs`.
    const float ys[] = {0, bottom * scale, rect.height - top * scale, rect.height};
    const float us[] = {0, left / size.x, 1 - right / size.x, 1};
    const float vs[] = {0, bottom / size.y, 1 - top / size.y, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            AddQuad({rect.x + xs[column], rect.y + ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                    {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]});
    CloseRun({.sprite = sprite, .scale = scale * PixelsPerUnit(), .paint = paint});
}

void DrawList::AddRadial(Sprite sprite, const Rect& rect, float amount, const Paint& paint, bool clockwise,
                         float startDegrees)
{
    if (Invisible(rect, paint))
        return;
    const float sweep = std::clamp(amount, 0.f, 1.f) * 360;
    // An anticlockwise share starts `sweep` earlier, so both directions are then walked clockwise.
    float from = std::fmod(clockwise ? startDegrees : startDegrees - sweep, 360.f);
    const float end = from + sweep;
    const auto corner = [&](Vec2 uv) { return Corner{PointIn(rect, uv), uv}; };
    // The fan breaks at the square's corners, as one triangle across a corner would cut it off. A
    // quarter turn from the top goes from 0 to 45 and from 45 to 90. The first break lies strictly
    // beyond `from`, even when that is itself a corner.
    for (float squareCorner = std::floor((from + 45) / 90) * 90 + 45; from < end; squareCorner += 90) {
        const float to = std::min(end, squareCorner);
        AddTriangle({corner({0.5f, 0.5f}), corner(SquareRim(from)), corner(SquareRim(to))});
        from = to;
    }
    CloseRun({.sprite = sprite, .scale = ScaleFor(sprite, rect.Size()), .paint = paint});
}

void DrawList::AddTriangles(Sprite sprite, std::span<const Corner> triangles, Vec2 size, const Paint& paint)
{
    // Corners left over after the last full three are ignored, and an empty span adds nothing.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        AddTriangle({triangles[i], triangles[i + 1], triangles[i + 2]});
    CloseRun({.sprite = sprite, .scale = ScaleFor(sprite, size), .paint = paint});
}

void DrawList::AddText(const TextLayout& layout, Vec2 corner, const TextPaint& paint)
{
    if (paint.alpha <= 0)
        return;
    // All outlines go down before any letter, so that none covers its neighbour.
    if (paint.shadowDrop != 0)
        AddGlyphs(layout, corner - Vec2{0, paint.shadowDrop}, paint, true);
    if (paint.outlineWidth > 0)
        AddGlyphs(layout, corner, paint, true);
    AddGlyphs(layout, corner, paint, false);
}

// One Run is reused for all glyphs: CloseRun takes a copy and fills in its range. Each glyph needs
// its own run because each is a picture of its own.
void DrawList::AddGlyphs(const TextLayout& layout, Vec2 corner, const TextPaint& paint, bool outline)
{
    const float texel = layout.FontSize() / Glyph::em;
    Run run{.scale = layout.FontSize() * PixelsPerUnit(), .paint = {.grey = paint.grey}};
    if (outline)
        run.thicken = std::min(paint.outlineWidth / layout.FontSize(), widestOutline);

    for (const PlacedGlyph& placed : layout.Glyphs()) {
        // Hidden characters are skipped only here, so the layout does not shift while text is
        // revealed.
        if (placed.character >= paint.visibleCharacters)
            continue;
        const Glyph& glyph = *placed.glyph;
        // Glyph measures are in units of the em and `texel` brings them to the font size. With top
        // 30 and height 40 the lower edge is at -10, or -5 at half the em size.
        const Vec2 at = corner + placed.position + Vec2(glyph.left, glyph.top - glyph.height) * texel;
        const Vec2 size = Vec2(glyph.width, glyph.height) * texel;
        AddQuad({at.x, at.y, size.x, size.y}, wholeSprite);
        run.glyph = &glyph;
        run.paint.color = outline ? paint.outlineColor : placed.color.value_or(paint.color);
        // The colour is assigned anew for each glyph, so alpha is not multiplied in twice.
        run.paint.color.a *= paint.alpha;
        CloseRun(run);
    }
}

void DrawList::AddQuad(const Rect& rect, const Rect& uv)
{
    if (rect.IsEmpty())
        return;
    const auto corner = [&](float x, float y) { return Corner{PointIn(rect, {x, y}), PointIn(uv, {x, y})}; };
    AddTriangle({corner(0, 0), corner(1, 0), corner(1, 1)});
    AddTriangle({corner(0, 0), corner(1, 1), corner(0, 1)});
}

void DrawList::AddTriangle(std::array<Corner, 3> triangle)
{
    for (Corner& corner : triangle)
        corner.position = transform(corner.position);
    if (!clip) {
        corners.insert(corners.end(), triangle.begin(), triangle.end());
        return;
    }
    // Clipping here rather than with the scissor keeps scroll views in the same draw call as everything else.
    Polygon polygon{{triangle[0], triangle[1], triangle[2]}, 3};
    polygon.Cut(0, clip->x, 1);
    polygon.Cut(0, clip->x + clip->width, -1);
    polygon.Cut(1, clip->y, 1);
    polygon.Cut(1, clip->y + clip->height, -1);
    // Splits what is left into a fan from its first corner: five corners make three triangles, and
    // fewer than three make none.
    for (int i = 2; i < polygon.count; ++i)
        corners.insert(corners.end(), {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]});
}

void DrawList::CloseRun(Run run)
{
    // If the last run covers corners 6 to 11, this one starts at 12. A shape that was clipped away
    // entirely adds no corners and leaves no run.
    run.first = runs.empty() ? 0 : runs.back().first + runs.back().count;
    run.count = static_cast<std::uint32_t>(corners.size()) - run.first;
    if (run.count > 0)
        runs.push_back(run);
}

float DrawList::ScaleFor(Sprite sprite, Vec2 size) const
{
    if (!sprite)
        return 1;
    const Vec2 stretch = size / sprite.Size();
    // The larger stretch wins, so that neither direction is rasterised too coarsely: a 100 by 50
    // sprite over 200 by 200 gives max(2, 4) = 4, times the transform's own scale.
    return std::max(stretch.x, stretch.y) * PixelsPerUnit();
}

float DrawList::PixelsPerUnit() const
{
    // The lengths of the axes do not change when the transform turns, so a rotating sprite keeps
    // its raster size.
    return std::max(glm::length(transform.x), glm::length(transform.y));
}

} // namespace qb
