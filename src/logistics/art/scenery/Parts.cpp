/*
 * Makes the pieces that larger models share: upright panels, a star, windows, a clock, roofs,
 * cloth and lettering. Panels are flat shapes pitched by -90 degrees, which turns their z into
 * height and makes them face the front, along -z. Pieces built in layers therefore put each layer
 * at a slightly smaller z, so that it lies in front of the last and no two share a plane.
 * Functions that return a Shape let the caller place it further, while the others are placed as a
 * group through MeshBuilder::Add.
 */
#include "logistics/art/scenery/Parts.h"

#include <cmath>

namespace qb::art::scenery {

Shape Panel(MeshBuilder& m, Vec2 size, Pigment paint)
{
    return m.Quad(size, paint).Pitch(-90);
}

Shape RoundPanel(MeshBuilder& m, float radius, Pigment paint, int sides)
{
    return m.Disc(radius, paint, sides).Pitch(-90);
}

Shape ArchPanel(MeshBuilder& m, Vec2 size, Pigment paint)
{
    const float radius = size.x / 2;
    std::vector<Vec2> outline{{-radius, -size.y / 2}, {radius, -size.y / 2}};
    // Six points run from the right foot of the arch to the left. None falls at 90 degrees, so the
    // top is a short flat edge: for a size of 2 by 3 it lies at 0.5 + sin 72° = 1.45, not 1.5. The
    // height must be at least half the width, or the arch would start below the bottom edge.
    for (float degrees = 0; degrees <= 180; degrees += 36) {
        const float angle = glm::radians(degrees);
        outline.emplace_back(radius * std::cos(angle), size.y / 2 - radius + radius * std::sin(angle));
    }
    return m.Polygon(outline, paint).Pitch(-90);
}

Shape Star(MeshBuilder& m, float radius, Pigment paint)
{
    // One kite from the centre to a tip, copied five times. Its side corners lie about 36 degrees
    // off its axis, half of 72, so that neighbours meet.
    return m.Polygon({{0, 0}, {0.28f, 0.39f}, {0, 1}, {-0.28f, 0.39f}}, paint).Scale(radius).Around(5);
}

void Window(MeshBuilder& m, Vec2 size, Pigment frame, Pigment pane)
{
    Panel(m, size + 0.36f, frame).At(0, 0, -0.02f);
    Panel(m, size, pane).Gradient(pane.Lighter(0.4f)).Glowing(0.6f).At(0, 0, -0.04f);
    Panel(m, {0.12f, size.y}, frame).At(0, 0, -0.06f);
    Panel(m, {size.x, 0.12f}, frame).At(0, 0, -0.06f);
}

void ClockFace(MeshBuilder& m, float radius)
{
    RoundPanel(m, radius, ink, 12).At(0, 0, -0.03f);
    RoundPanel(m, radius * 0.84f, white, 12).Glowing(0.6f).At(0, 0, -0.06f);
    Panel(m, Vec2(0.14f, 0.7f) * radius, ink).At(0, 0.3f * radius, -0.09f);
    Panel(m, Vec2(0.5f, 0.14f) * radius, ink).At(0.2f * radius, 0, -0.09f);
}

void GableRoof(MeshBuilder& m, Vec3 size, Pigment roof, Pigment wall)
{
    constexpr float overhang = 0.55f;
    constexpr float thickness = 0.4f;
    const float eaves = size.z / 2 + overhang;
    // Carries the slope on past the wall: with a height of 2 and a depth of 4 it falls 1 per unit,
    // so the eaves end at -0.55. The depth must not be zero.
    const float drop = -overhang * size.y / (size.z / 2);
    m.TaperedBox(size, {size.x, 0}, wall);
    m.Extrude({{0, size.y}, {eaves, drop}, {eaves, drop + thickness}, {0, size.y + thickness}}, size.x + 2 * overhang,
              roof)
        .Striped(axis::right, 0.8f, 0.07f)
        .Yaw(90)
        .MirrorZ();
    // Caps the seam where the two slopes meet.
    m.Box({size.x + 2 * overhang + 0.1f, 0.25f, 0.4f}, roof.Lighter(0.2f)).At(0, size.y + 0.25f, 0);
}

void Awning(MeshBuilder& m, Vec2 size, Pigment paint)
{
    // Setting the lowest bit makes the count odd, so both outer stripes have the paint, and at
    // least 1, so the width below is never divided by zero. A width of 4 gives 5 stripes of 0.8.
    const int stripes = static_cast<int>(size.x / 0.9f) | 1;
    const float width = size.x / stripes;
    for (int i = 0; i < stripes; ++i) {
        const Pigment cloth = i % 2 ? white : paint;
        const float x = (i + 0.5f) * width - size.x / 2;
        m.Quad({width, size.y}, cloth).At(x, 0, -size.y / 2).Pitch(-22);
        // Hangs from the front edge of the cloth: 0.375 and 0.927 are the sine and cosine of the
        // 22 degrees above, and must change with them.
        Panel(m, {width, 0.4f}, cloth).At(x, -0.375f * size.y - 0.2f, -0.927f * size.y);
    }
}

void Canopy(MeshBuilder& m, float radius, float height, Pigment paint, Pigment second)
{
    // Two pyramids, one turned through the other, show as eight wedges.
    const auto wedge = [&](Pigment cloth) {
        // Half the side of an octagon whose sides lie `radius` from the centre, so eight wedges
        // close the ring: 0.83 for a radius of 2.
        const float half = radius * std::tan(glm::radians(22.5f));
        return m.TaperedBox({2 * half, height, 0.01f}, {0, 0}, cloth, {0, -radius}).At(0, 0, radius).Around(4);
    };
    wedge(paint);
    wedge(second).Yaw(45);
}

void Bunting(MeshBuilder& m, float length)
{
    const int count = static_cast<int>(length / 1.1f);
    for (int i = 0; i < count; ++i) {
        const float along = (i + 0.5f) / count * 2 - 1;
        m.Polygon({{-0.5f, 0}, {0.5f, 0}, {0, -0.95f}}, Bright(i))
            .Pitch(-90)
            .Roll(along * 14)
            .Glowing(0.5f)
            .At(along * length / 2, (along * along - 1) * length * 0.06f, 0);
    }
}

void CompanyName(MeshBuilder& m, Pigment paint)
{
    // Strokes on a grid that is 4 wide and 6 high.
    using Stroke = std::vector<Vec2>;
    const Stroke ring{{2, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}, {2, 0}};
    // Open ends overshoot by 0.6, about half the ribbon's width, to finish level with the outer
    // edges of the cross strokes.
    const Stroke stem{{0, -0.6f}, {0, 6.6f}};
    const Stroke bowl{{0, 6}, {3, 6}, {3.8f, 5.2f}, {3.8f, 3.8f}, {3, 3}, {0, 3}};
    const Stroke ell{{0.2f, 6.6f}, {0.2f, 0}, {4.4f, 0}};
    const std::vector<Stroke> letters[] = {
        {ring, {{2.2f, 1.8f}, {4.6f, -0.8f}}},
        {{{0, 6.6f}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 6.6f}}},
        {ell, {{0, 6}, {4.4f, 6}}, {{0, 3}, {3.4f, 3}}},
        {ell},
        {ell},
        {stem, bowl, {{3, 3}, {4, 2.2f}, {4, 0.8f}, {3, 0}, {0, 0}}},
        {stem, bowl, {{2, 3}, {4, -0.4f}}},
        {ring},
        {ring},
        {stem, {{4, 6.4f}, {0.9f, 3}, {4, -0.4f}}},
    };
    // Ten letters, 4 wide and 6.2 apart, run from -30 to 29.8 and so are centred. Another number
    // of letters needs another start.
    float x = -30;
    for (const std::vector<Stroke>& letter : letters) {
        for (const Stroke& stroke : letter) {
            std::vector<Vec3> path;
            for (const Vec2& point : stroke)
                path.emplace_back(x + point.x, 0, point.y - 3);
            m.Ribbon(path, 1.25f, paint).Scale(1 / 7.f).Pitch(-90).Glowing(0.8f);
        }
        x += 6.2f;
    }
}

} // namespace qb::art::scenery
