/*
 * Builds small models and checks the meshes by measuring them rather than by listing vertices.
 * Solids are summed to a volume and flat shapes to an upward area, both through one walk over the
 * triangles of each face, and placement is read from the bounds. The expected numbers are worked
 * out from the shapes' sizes, so a changed default, such as where a box has its origin, shows up
 * here. The last tests cover calls that must throw and the sharing of equal meshes.
 */
#include "engine/render/Model.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

using MeshBuilderTest = EngineTest;

constexpr Pigment white = 0xffffff;
// The outline runs counter-clockwise, has one inward corner and encloses an area of 4.
const std::vector<Vec2> letterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

// Calls the visitor with each face, and the area and a corner of each of its triangles. The area is negative if the
// triangle is wound against the face's normal.
template <class Visitor>
void ForEachTriangle(const Mesh& mesh, Visitor visit)
{
    for (const Mesh::Face& face : mesh.faces) {
        // A face's vertices lie next to each other in the mesh, and its triangles fan out from the
        // first of them.
        const auto corner = [&](int i) { return mesh.vertices[face.firstVertex + i].position; };
        for (int i = 2; i < face.vertexCount; ++i)
            visit(face, glm::dot(glm::cross(corner(i - 1) - corner(0), corner(i) - corner(0)), face.normal) / 2,
                  corner(0));
    }
}

// The measure is a volume for the solids and an upward area for the flat shapes.
struct ShapeCase {
    const char* name;
    void (*model)(MeshBuilder&);
    float measure;
};

// A missing or inverted face changes the volume, the more so as the shapes are moved off the origin.
TEST_F(MeshBuilderTest, SolidsAreClosedAndFaceOutwards)
{
    const ShapeCase cases[] = {
        {"box",
         [](MeshBuilder& m) {
             m.Box({1, 2, 3}, white);
         },
         6},
        {"bevelled",
         [](MeshBuilder& m) {
             // Cutting 1 off each edge leaves a core of 1, six slabs of 1, twelve half cubes along
             // the edges and eight corners of a sixth each.
             m.BevelBox({3, 3, 3}, 1, white);
         },
         1 + 6 + 6 + 8.0f / 6},
        {"rounded",
         [](MeshBuilder& m) {
             // The four rounded corners together make a regular polygon with 12 sides and radius
             // 1, whose area is 3; the core adds 1 and the sides 4.
             m.RoundedBox({3, 1, 3}, 1, white);
         },
         1 + 4 + 3},
        {"pyramid",
         [](MeshBuilder& m) {
             m.TaperedBox({2, 3, 2}, {0, 0}, white);
         },
         4},
        {"wedge",
         [](MeshBuilder& m) {
             m.Wedge({1, 2, 3}, white);
         },
         3},
        {"cylinder", [](MeshBuilder& m) { m.Cylinder(1, 2, white, 12); }, 6},
        {"cone", [](MeshBuilder& m) { m.Cone(1, 0, 2, white, 12); }, 2},
        {"sphere", [](MeshBuilder& m) { m.Sphere(1, white, 120); }, 4.184f},
        {"dome", [](MeshBuilder& m) { m.Dome(1, white, 120); }, 2.092f},
        {"torus", [](MeshBuilder& m) { m.Torus(2, 1, white, 12); }, 31.177f},
        {"prism", [](MeshBuilder& m) { m.Prism(letterL, 2, white); }, 8},
        {"reversed",
         [](MeshBuilder& m) {
             // The outline runs clockwise here and must still give outward faces.
             m.Extrude({letterL.rbegin(), letterL.rend()}, 2, white);
         },
         8},
        {"beam",
         [](MeshBuilder& m) {
             m.Beam({0, 0, 0}, {2, -1, 2}, 1, white);
         },
         3},
        {"mirrored",
         [](MeshBuilder& m) {
             // Each mirroring keeps the original and adds a copy, so the wedge of 3 becomes four
             // wedges.
             m.Wedge({1, 2, 3}, white).At(2, 0, 2).MirrorX().MirrorZ();
         },
         12},
        {"repeated",
         [](MeshBuilder& m) {
             m.Box(Vec3(1), white).Repeat(3, {20, 0, 0}).At(5, 0, 0).Around(4);
         },
         12},
        {"none", [](MeshBuilder& m) { m.Box(Vec3(1), white).Repeat(0, {}); }, 0},
    };
    for (const ShapeCase& shape : cases) {
        float volume = 0;
        ForEachTriangle(*BuildMesh([&](MeshBuilder& m) { m.Add(shape.model).At(3, 4, 5); }),
                        [&](const Mesh::Face& face, float area, Vec3 corner) {
                            // The slack lets triangles without area pass, along with rounding.
                            EXPECT_GT(area, -1e-6f) << shape.name;
                            // Each triangle spans a pyramid with the origin, of volume area times
                            // height over 3. Over a closed surface the parts outside the solid
                            // cancel out.
                            volume += area * glm::dot(face.normal, corner) / 3;
                        });
        EXPECT_NEAR(volume, shape.measure, 0.01f) << shape.name;
    }
}

TEST_F(MeshBuilderTest, FlatShapesLookUpAndCastNoShadow)
{
    const ShapeCase cases[] = {
        {"quad",
         [](MeshBuilder& m) {
             m.Quad({2, 3}, white);
         },
         6},
        {"disc", [](MeshBuilder& m) { m.Disc(1, white, 12); }, 3},
        {"ring", [](MeshBuilder& m) { m.Ring(1, 2, white, 12); }, 9},
        {"polygon", [](MeshBuilder& m) { m.Polygon(letterL, white); }, 4},
        {"ribbon",
         [](MeshBuilder& m) {
             // The centre line is 4 + 3 long and the ribbon 2 wide, which gives 14. The repeated
             // last point must add nothing.
             m.Ribbon({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {4, 0, 3}}, 2, white);
         },
         14},
    };
    for (const ShapeCase& shape : cases) {
        float total = 0;
        ForEachTriangle(*BuildMesh(shape.model), [&](const Mesh::Face& face, float area, Vec3) {
            EXPECT_FALSE(face.castsShadow) << shape.name;
            // A face that looks down would count negative, and a tilted one for less than its
            // area.
            total += area * face.normal.y;
        });
        EXPECT_NEAR(total, shape.measure, 0.01f) << shape.name;
    }
}

TEST_F(MeshBuilderTest, ShapesArePlacedInTheOrderOfTheCalls)
{
    const struct {
        void (*model)(MeshBuilder&);
        Vec3 min, max;
    } cases[] = {
        {[](MeshBuilder& m) {
             // The box stands on the ground, centred in x and z. The first move takes x to 0..4,
             // the turn lays that along z as -4..0, and the last move lifts it by 5. Turning first
             // would leave it off to the side.
             m.Box({4, 1, 2}, white).At(2, 0, 0).Yaw(90).At(0, 5, 0);
         },
         {-1, 5, -4},
         {1, 6, 0}},
        {[](MeshBuilder& m) {
             m.Box({2, 6, 2}, white).Centred().Pitch(90).Scale(2);
         },
         {-2, -2, -6},
         {2, 2, 6}},
        {[](MeshBuilder& m) { m.Extrude(letterL, 2, white); }, {0, 0, -1}, {2, 3, 1}},
        {[](MeshBuilder& m) {
             m.Beam({1, 1, 1}, {-4, 1, 1}, 2, white);
         },
         {-4, 0, 0},
         {1, 2, 2}},
    };
    for (const auto& [model, min, max] : cases) {
        const Bounds bounds = BuildMesh(model)->bounds;
        EXPECT_LT(glm::distance(bounds.min, min) + glm::distance(bounds.max, max), 1e-4f) << max.x << ' ' << max.y;
    }
}

TEST_F(MeshBuilderTest, RefusesWhatItCannotBuild)
{
    MeshBuilder m;
    MeshBuilder::Shape first = m.Box(Vec3(1), white);
    m.Box(Vec3(1), white);
    // A shape can be changed only until the next one is begun.
    EXPECT_THROW(first.MirrorX(), std::logic_error);
    // Two sides enclose no volume.
    EXPECT_THROW(m.Cylinder(1, 1, white, 2), std::invalid_argument);
}

void Block(MeshBuilder& m, Vec3 size, Pigment paint)
{
    m.Box(size, paint);
}

void Ramp(MeshBuilder& m, Vec3 size, Pigment paint)
{
    m.Wedge(size, paint);
}

TEST_F(MeshBuilderTest, EqualModelsShareOneMesh)
{
    const MeshRef block = SharedMesh(Block, {1, 2, 3}, 0xff0000);
    // The paint is compared as a colour, however it was written.
    EXPECT_EQ(block, SharedMesh(Block, {1, 2, 3}, Color{1, 0, 0}));
    EXPECT_NE(block, SharedMesh(Block, {1, 2, 4}, 0xff0000));
    EXPECT_NE(block, SharedMesh(Block, {1, 2, 3}, 0xff0001));
    // Both functions take the same arguments, so only the function itself tells these two meshes
    // apart.
    EXPECT_NE(block, SharedMesh(Ramp, {1, 2, 3}, 0xff0000));
}

} // namespace
} // namespace qb
