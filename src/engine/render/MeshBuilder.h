#pragma once

#include "engine/render/Mesh.h"

#include <span>
#include <vector>

namespace qb {

// The colour of a shape: a Color, or its hex code written as 0xd9a066.
struct Pigment : Color {
    constexpr Pigment(Color color) : Color(color) {}
    constexpr Pigment(std::uint32_t hex) : Color(Hex(hex)) {}
};

// The kit that models are made from. Each call adds one flat-shaded shape that STANDS ON THE ORIGIN (the middle of
// its base is at 0, 0, 0) and returns a handle with which to turn, place, repeat and finish it, in that order:
//
//     void Cart(MeshBuilder& m)
//     {
//         m.BevelBox({2, 0.8f, 1.2f}, 0.1f, 0xffffff).At(0, 0.3f, 0).Tinted();
//         m.Cylinder(0.3f, 0.2f, 0x22304a).Centred().Pitch(90).At(0.6f, 0.3f, 0.6f).MirrorX().MirrorZ();
//         m.Add(Parcel, 0.5f).At(-0.5f, 1.1f, 0).Repeat(3, {0.55f, 0, 0});
//     }
//
// A face that looks up shows its paint exactly. How many meshes a scene has does not matter to the renderer, only
// how many triangles. Faces of two colours in one plane flicker: lift markings by 0.01 or more.
class MeshBuilder {
public:
    // The faces that one call added. A handle is good until the next shape is added.
    class Shape {
    public:
        Shape At(float x, float y, float z) { return At({x, y, z}); }
        Shape At(Vec3 offset);
        // Turns, in degrees, about the y, x and z axes through the origin. Positive angles turn +z to +x, +y to +z
        // and +x to +y.
        Shape Yaw(float degrees);
        Shape Pitch(float degrees);
        Shape Roll(float degrees);
        Shape Scale(float factor) { return Scale(Vec3(factor)); }
        Shape Scale(Vec3 factors);
        // Puts the middle of the shape, rather than its base, on the origin.
        Shape Centred();

        // These add copies, and the handle then stands for all of them.
        Shape MirrorX();
        Shape MirrorZ();
        Shape Repeat(int count, Vec3 step);
        // Evenly about the y axis.
        Shape Around(int count);

        // The paint is multiplied by the renderer's `tint`, so white takes the tint and grey a shade of it.
        Shape Tinted();
        // Shows its paint whatever the light: lamps, screens, highlights.
        Shape Glowing(float amount = 1);
        // See-through, and so without a shadow.
        Shape Glass(float opacity = 0.5f);
        Shape NoShadow();
        // Blends from the paint at the bottom to this one at the top.
        Shape Gradient(Pigment top);
        // Darker bands, one in each `period`, that follow one another along the shape's own x axis, along a ribbon,
        // or along the direction given. The renderer's `textureOffset` scrolls them.
        Shape Striped(float period, float contrast = 0.25f);
        Shape Striped(Vec3 along, float period, float contrast = 0.25f);
        // Darker and lighter tiles over the shape's own x and z, at no cost in triangles.
        Shape Checked(float tileSize, float contrast = 0.04f);

        // The room that it takes as it stands now.
        Bounds Extent() const;

    private:
        friend class MeshBuilder;
        Shape(MeshBuilder& builder, std::size_t firstFace);

        auto Faces() const;
        auto Corners() const;
        Shape Transform(const Mat4& matrix);
        Shape AddCopies(int count, const Mat4& step);

        MeshBuilder* builder;
        std::size_t firstFace;
        std::size_t endFace;
    };

    // 12 triangles.
    Shape Box(Vec3 size, Pigment paint);
    // A box with every edge cut back by `bevel`; 44 triangles.
    Shape BevelBox(Vec3 size, float bevel, Pigment paint);
    // A box with rounded upright edges.
    Shape RoundedBox(Vec3 size, float radius, Pigment paint);
    // A box whose top has another size (x, z) and may be shifted: a hopper, a cab, a pyramid, a roof.
    Shape TaperedBox(Vec3 size, Vec2 topSize, Pigment paint, Vec2 topShift = {});
    // A ramp that rises towards +x.
    Shape Wedge(Vec3 size, Pigment paint);
    Shape Cylinder(float radius, float height, Pigment paint, int sides = 10);
    // Pointed if `topRadius` is 0.
    Shape Cone(float radius, float topRadius, float height, Pigment paint, int sides = 10);
    Shape Sphere(float radius, Pigment paint, int sides = 8);
    Shape Dome(float radius, Pigment paint, int sides = 10);
    // A ring that lies flat; `radius` reaches the middle of its tube.
    Shape Torus(float radius, float tubeRadius, Pigment paint, int sides = 12);
    // A profile of (radius, y) points, from the bottom up, spun about the y axis.
    Shape Lathe(const std::vector<Vec2>& profile, Pigment paint, int sides = 10);
    // A floor plan of (x, z) points raised to a height. An outline may be concave and run either way round.
    Shape Prism(const std::vector<Vec2>& outline, float height, Pigment paint);
    // A side view of (x, y) points, given a depth about z = 0.
    Shape Extrude(const std::vector<Vec2>& outline, float depth, Pigment paint);
    // A square and a round bar between two points.
    Shape Beam(Vec3 from, Vec3 to, float thickness, Pigment paint);
    Shape Pipe(Vec3 from, Vec3 to, float radius, Pigment paint, int sides = 6);

    // Flat shapes lie in y = 0, are seen from above only and cast no shadow. Points and sizes are (x, z).
    Shape Quad(Vec2 size, Pigment paint);
    Shape Disc(float radius, Pigment paint, int sides = 16);
    Shape Ring(float innerRadius, float outerRadius, Pigment paint, int sides = 24);
    Shape Polygon(const std::vector<Vec2>& outline, Pigment paint);
    // A band with mitred corners along a path of (x, y, z) points: a road, a belt, a painted line.
    Shape Ribbon(const std::vector<Vec3>& path, float width, Pigment paint);

    // Everything that `model(*this, arguments...)` adds, as one shape.
    template <class Function, class... Arguments>
    Shape Add(Function&& model, Arguments&&... arguments)
    {
        const std::size_t first = faces.size();
        model(*this, std::forward<Arguments>(arguments)...);
        return {*this, first};
    }

    MeshRef Build() const;

private:
    struct Corner {
        Vec3 position;
        Color color;
        Vec2 pattern;
    };

    struct Face {
        std::size_t firstCorner;
        std::size_t cornerCount;
        bool tinted = false;
        bool castsShadow = true;
        bool checked = false;
        float glow = 0;
        float patternContrast = 0;
    };

    using Loop = std::vector<Vec3>;

    // A convex face, whose front is the side that cross(b - a, c - a) points to. One with no area is left out.
    void AddFace(std::span<const Vec3> points, Pigment paint);
    // Walls between loops of equally many points, and then the same with a lid on either end.
    Shape Skin(const std::vector<Loop>& loops, Pigment paint);
    Shape Solid(const std::vector<Loop>& loops, Pigment paint);
    void AppendTo(Mesh& mesh, const Face& face) const;

    std::vector<Corner> corners;
    std::vector<Face> faces;
};

} // namespace qb
