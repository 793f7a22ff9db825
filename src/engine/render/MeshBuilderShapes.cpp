/*
 * Works out the points of the shapes and hands them to AddFace. Boxes and round solids are stacks
 * of level loops: Circle or Rectangle lays out each loop, Skin joins neighbours with walls, and
 * Solid closes the ends. Outlines that may be concave are first put into loop order and cut into
 * triangles, since AddFace takes convex faces only. Where several faces make up a shape, the face
 * count noted beforehand lets the returned handle cover them all.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Loops run from +z towards +x, which makes the face that they enclose look up.
namespace qb {
namespace {

using Shape = MeshBuilder::Shape;
using Loop = std::vector<Vec3>;

// Below this a radius is the rounding error of a pole.
constexpr float leastRadius = 1e-5f;
// Keeps the mitre of a hairpin bend from reaching far out.
constexpr float leastMitreCosine = 0.3f;

// An (x, z) direction: 0 degrees is +z and 90 is +x, the way that loops run.
Vec2 Heading(float degrees)
{
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

Vec3 Lift(Vec2 point, float y)
{
    return {point.x, y, point.y};
}

Loop Lift(const std::vector<Vec2>& outline, float y)
{
    Loop loop;
    for (const Vec2& point : outline)
        loop.push_back(Lift(point, y));
    return loop;
}

// Starts half a side round, so that a flat side rather than a corner faces +z.
Loop Circle(float radius, float y, int sides)
{
    if (sides < 3)
        throw std::invalid_argument("A round shape needs at least three sides");
    Loop loop;
    // A radius near zero is made exactly zero, so that all points of a pole are equal and AddFace
    // can merge them; walls that meet there become triangles.
    for (int i = 0; i < sides; ++i)
        loop.push_back(Lift(Heading(360 * (i + 0.5f) / sides) * (radius < leastRadius ? 0 : radius), y));
    return loop;
}

// A rectangle whose corners are cut by `steps` sides each.
Loop Rectangle(Vec2 size, float y, float radius = 0, int steps = 0, Vec2 centre = {})
{
    // The centres of the four corner arcs lie `radius` inside the edges. Each corner gives steps +
    // 1 points, even at radius 0, where they coincide; that lets a sharp rectangle match a cut one
    // point for point in Skin.
    const Vec2 inner = size * 0.5f - radius;
    Loop loop;
    float degrees = 0;
    for (const Vec2& side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        for (int step = 0; step <= steps; ++step)
            loop.push_back(
                Lift(centre + inner * side + Heading(degrees + 90.0f * step / std::max(steps, 1)) * radius, y));
        degrees += 90;
    }
    return loop;
}

// The (radius, y) points of an arc, by their angle above the horizontal.
std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps)
{
    std::vector<Vec2> arc;
    // Heading counts from the vertical axis here, hence 90 minus the angle: 0 degrees gives
    // (radius, 0) from the centre, 90 gives (0, radius).
    for (int i = 0; i <= steps; ++i)
        arc.push_back(centre + Heading(90 - glm::mix(fromDegrees, toDegrees, static_cast<float>(i) / steps)) * radius);
    return arc;
}

// Positive where a, b, c run the way that loops do.
float Bend(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

// The signed triangles of a fan add up to twice the area even if the outline is concave, so the
// sign of the sum tells which way it runs.
std::vector<Vec2> InLoopOrder(std::vector<Vec2> outline)
{
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Bend(outline[0], outline[i - 1], outline[i]);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

// Cuts off one corner after another that has no other point inside it.
std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> outline)
{
    std::vector<std::vector<Vec2>> triangles;
    std::size_t tip = 0;
    for (std::size_t refused = 0; outline.size() >= 3;) {
        const std::size_t count = outline.size();
        tip %= count;
        const Vec2 a = outline[(tip + count - 1) % count], b = outline[tip], c = outline[(tip + 1) % count];
        const auto inside = [&](Vec2 p) {
            // Points equal to a corner of the triangle do not count as inside, so an outline that
            // touches itself at a point is not refused for that.
            return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0;
        };
        const float bend = Bend(a, b, c);
        // A corner on a straight line is cut at once; its triangle has no area, and AddFace leaves
        // it out.
        if (std::abs(bend) < leastRadius * leastRadius || (bend > 0 && std::ranges::none_of(outline, inside))) {
            triangles.push_back({a, b, c});
            // The tip stays where it is and now names the next point. For a square 0, 1, 2, 3 the
            // cuts are (3, 0, 1) and then (3, 1, 2).
            outline.erase(outline.begin() + tip);
            refused = 0;
        } else if (++tip, ++refused > count) {
            throw std::invalid_argument("An outline crosses itself");
        }
    }
    return triangles;
}

// Lays an upright shape along the line between two points.
Shape Span(Shape upright, Vec3 from, Vec3 to)
{
    // The shape stands along +y. Pitch leans it towards +z by the angle between the line and the
    // vertical, Yaw then swings it to the line's heading. For a line along +x both are 90 degrees.
    // At comes last, as the turns are about the origin.
    const Vec3 line = to - from;
    return upright.Pitch(glm::degrees(std::atan2(std::hypot(line.x, line.z), line.y)))
        .Yaw(glm::degrees(std::atan2(line.x, line.z)))
        .At(from);
}

// The level unit vector to the right of one who walks between two points.
Vec3 RightOf(Vec3 from, Vec3 to)
{
    // A walk towards +z gives +x. Height is ignored, and a vertical or empty step gives zero,
    // which cannot be normalized.
    const Vec3 right(to.z - from.z, 0, from.x - to.x);
    return right == Vec3(0) ? right : glm::normalize(right);
}

// From a point of a path to the right edge of a band of half-width 1.
Vec3 Mitre(const std::vector<Vec3>& path, std::size_t at)
{
    const Vec3 before = at > 0 ? RightOf(path[at - 1], path[at]) : Vec3(0);
    const Vec3 after = at + 1 < path.size() ? RightOf(path[at], path[at + 1]) : Vec3(0);
    // At an end of the path, or beside a step without a heading, the one known side is used. So it
    // is at a full reversal, where the two cancel out and have no middle.
    if (before == Vec3(0) || after == Vec3(0) || before == -after)
        return before == Vec3(0) ? after : before;
    const Vec3 between = glm::normalize(before + after);
    // Lengthened so that the band keeps its width through the bend: at a right angle the cosine is
    // 0.71 and the mitre 1.41. The limit stops it at 3.33.
    return between / std::max(glm::dot(between, after), leastMitreCosine);
}

} // namespace

// The loops must run in loop order and from the bottom up for the walls to face outwards. All need
// as many points as the first, since its indices are used on the next.
Shape MeshBuilder::Skin(const std::vector<Loop>& loops, Pigment paint)
{
    const std::size_t first = faces.size();
    for (std::size_t level = 1; level < loops.size(); ++level) {
        const Loop& below = loops[level - 1];
        const Loop& above = loops[level];
        for (std::size_t i = 0; i < below.size(); ++i) {
            const std::size_t next = (i + 1) % below.size();
            AddFace(std::array{below[i], below[next], above[next], above[i]}, paint);
        }
    }
    return {*this, first};
}

Shape MeshBuilder::Solid(const std::vector<Loop>& loops, Pigment paint)
{
    const std::size_t first = faces.size();
    if (!loops.empty()) {
        // Reversed, so that the bottom lid looks down. Lids are single faces, so the end loops
        // must be convex; one that has shrunk to a point or a line is left out by AddFace.
        AddFace(Loop(loops.front().rbegin(), loops.front().rend()), paint);
        Skin(loops, paint);
        AddFace(loops.back(), paint);
    }
    return {*this, first};
}

Shape MeshBuilder::Box(Vec3 size, Pigment paint)
{
    return TaperedBox(size, {size.x, size.z}, paint);
}

Shape MeshBuilder::BevelBox(Vec3 size, float bevel, Pigment paint)
{
    // Beyond half the shortest side the cuts would pass each other.
    bevel = std::min(bevel, std::min({size.x, size.y, size.z}) / 2);
    const Vec2 base(size.x, size.z);
    const Vec2 lid = base - 2 * bevel;
    // Four loops of eight points. The lids have a radius of 0 but one step, which doubles their
    // corners: between a doubled corner and a cut one, the wall becomes the small triangle at the
    // corner of the box.
    return Solid({Rectangle(lid, 0, 0, 1), Rectangle(base, bevel, bevel, 1), Rectangle(base, size.y - bevel, bevel, 1),
                  Rectangle(lid, size.y, 0, 1)},
                 paint);
}

Shape MeshBuilder::RoundedBox(Vec3 size, float radius, Pigment paint)
{
    constexpr int steps = 3;
    radius = std::min(radius, std::min(size.x, size.z) / 2);
    const Vec2 base(size.x, size.z);
    return Solid({Rectangle(base, 0, radius, steps), Rectangle(base, size.y, radius, steps)}, paint);
}

Shape MeshBuilder::TaperedBox(Vec3 size, Vec2 topSize, Pigment paint, Vec2 topShift)
{
    return Solid({Rectangle({size.x, size.z}, 0), Rectangle(topSize, size.y, 0, 0, topShift)}, paint);
}

Shape MeshBuilder::Wedge(Vec3 size, Pigment paint)
{
    // The top is a line of no width, shifted over the +x edge, so the wall there is upright and
    // the lid disappears.
    return TaperedBox(size, {0, size.z}, paint, {size.x / 2, 0});
}

Shape MeshBuilder::Cylinder(float radius, float height, Pigment paint, int sides)
{
    return Cone(radius, radius, height, paint, sides);
}

Shape MeshBuilder::Cone(float radius, float topRadius, float height, Pigment paint, int sides)
{
    return Lathe({{radius, 0}, {topRadius, height}}, paint, sides);
}

Shape MeshBuilder::Sphere(float radius, Pigment paint, int sides)
{
    // The centre is one radius up, so the sphere rests on the origin. Eight sides give 5 bands
    // from pole to pole.
    return Lathe(Arc({0, radius}, radius, -90, 90, sides / 2 + 1), paint, sides);
}

Shape MeshBuilder::Dome(float radius, Pigment paint, int sides)
{
    return Lathe(Arc({0, 0}, radius, 0, 90, sides / 4 + 1), paint, sides);
}

Shape MeshBuilder::Torus(float radius, float tubeRadius, Pigment paint, int sides)
{
    constexpr int tubeSides = 6;
    std::vector<Loop> loops;
    // The arc goes full circle, so its seventh loop lies on the first and closes the tube; hence
    // Skin and no lids.
    for (const Vec2& point : Arc({radius, tubeRadius}, tubeRadius, -90, 270, tubeSides))
        loops.push_back(Circle(point.x, point.y, sides));
    return Skin(loops, paint);
}

Shape MeshBuilder::Lathe(const std::vector<Vec2>& profile, Pigment paint, int sides)
{
    std::vector<Loop> loops;
    for (const Vec2& point : profile)
        loops.push_back(Circle(point.x, point.y, sides));
    return Solid(loops, paint);
}

Shape MeshBuilder::Prism(const std::vector<Vec2>& outline, float height, Pigment paint)
{
    const std::size_t first = faces.size();
    // Loop order is needed both by Triangulate and for walls that face outwards. Triangulate runs
    // before any face is added, so an outline that it refuses leaves the builder as it was.
    const std::vector<Vec2> plan = InLoopOrder(outline);
    for (const std::vector<Vec2>& triangle : Triangulate(plan)) {
        AddFace(Lift(std::vector(triangle.rbegin(), triangle.rend()), 0), paint);
        AddFace(Lift(triangle, height), paint);
    }
    Skin({Lift(plan, 0), Lift(plan, height)}, paint);
    return {*this, first};
}

Shape MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth, Pigment paint)
{
    // The outline's y is first laid along z; the turn by -90 degrees brings +z up to +y. Centring
    // beforehand is what puts the depth evenly about z = 0.
    return Prism(outline, depth, paint).Centred().Pitch(-90);
}

Shape MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness, Pigment paint)
{
    return Span(Box({thickness, glm::distance(from, to), thickness}, paint), from, to);
}

Shape MeshBuilder::Pipe(Vec3 from, Vec3 to, float radius, Pigment paint, int sides)
{
    return Span(Cylinder(radius, glm::distance(from, to), paint, sides), from, to);
}

Shape MeshBuilder::Quad(Vec2 size, Pigment paint)
{
    const std::size_t first = faces.size();
    AddFace(Rectangle(size, 0), paint);
    return Shape(*this, first).NoShadow();
}

Shape MeshBuilder::Disc(float radius, Pigment paint, int sides)
{
    const std::size_t first = faces.size();
    AddFace(Circle(radius, 0, sides), paint);
    return Shape(*this, first).NoShadow();
}

Shape MeshBuilder::Ring(float innerRadius, float outerRadius, Pigment paint, int sides)
{
    // Going from the outer loop to the inner one at the same height makes the walls look up.
    return Skin({Circle(outerRadius, 0, sides), Circle(innerRadius, 0, sides)}, paint).NoShadow();
}

Shape MeshBuilder::Polygon(const std::vector<Vec2>& outline, Pigment paint)
{
    const std::size_t first = faces.size();
    for (const std::vector<Vec2>& triangle : Triangulate(InLoopOrder(outline)))
        AddFace(Lift(triangle, 0), paint);
    return Shape(*this, first).NoShadow();
}

Shape MeshBuilder::Ribbon(const std::vector<Vec3>& path, float width, Pigment paint)
{
    const std::size_t first = faces.size();
    float travelled = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 from = path[i - 1], to = path[i];
        // Neighbouring pieces ask for the mitre of the same path point, so their edges meet
        // without a gap.
        const Vec3 fromEdge = Mitre(path, i - 1) * (width / 2), toEdge = Mitre(path, i) * (width / 2);
        if (from == to)
            continue;
        const std::size_t firstCorner = corners.size();
        AddFace(std::array{from - fromEdge, to - toEdge, to + toEdge, from + fromEdge}, paint);
        // Replaces the pattern from AddFace with the distance along the path and across it. After
        // a piece of length 3 the next one starts at 3, so stripes run on through the bends.
        for (Corner& corner : std::span(corners).subspan(firstCorner)) {
            const Vec3 offset = corner.position - from;
            corner.pattern = {travelled + glm::dot(offset, glm::normalize(to - from)),
                              glm::dot(offset, RightOf(from, to))};
        }
        travelled += glm::distance(from, to);
    }
    return Shape(*this, first).NoShadow();
}

} // namespace qb
