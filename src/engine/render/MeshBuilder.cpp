/*
 * Keeps a model under construction as two growing lists, faces and the corners they index, and
 * bakes them into a Mesh at the end. A Shape is a handle on the faces at the tail of the list,
 * which its methods edit in place: placing and repeating go through Transform and AddCopies,
 * finishing sets values on faces or corners. Normals, translucency and bounds are worked out only
 * in Build and AppendTo, from the corners as they then stand.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace qb {
namespace {

using Shape = MeshBuilder::Shape;

constexpr float patchSize = 12;
constexpr float leastArea = 1e-9f;
const Mat4 identity(1);

Mat4 Turn(float degrees, Vec3 axis)
{
    return glm::rotate(identity, glm::radians(degrees), axis);
}

std::uint8_t ToByte(float fraction)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * UINT8_MAX));
}

// Does not clamp, so it must be given -1 to 1, as the parts of a unit normal are; -1 becomes -127.
std::int8_t ToSignedByte(float fraction)
{
    return static_cast<std::int8_t>(std::lround(fraction * INT8_MAX));
}

// Points out of the front of a face, and is twice as long as its area.
template <class Corner>
Vec3 AreaVector(std::span<const Corner> corners)
{
    Vec3 sum(0);
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    return sum;
}

} // namespace

Shape::Shape(MeshBuilder& builder, std::size_t firstFace)
    : builder(&builder), firstFace(firstFace), endFace(builder.faces.size())
{
}

auto Shape::Faces() const
{
    // Corners() reads to the end of the list, so a handle may only work while its faces are the
    // last ones. A copy of a handle taken before Repeat or MirrorX changed the face count throws
    // here too.
    if (endFace != builder->faces.size())
        throw std::logic_error("A shape was changed after another had been added");
    return std::span(builder->faces).subspan(firstFace);
}

auto Shape::Corners() const
{
    const auto own = Faces();
    return std::span(builder->corners).subspan(own.empty() ? builder->corners.size() : own.front().firstCorner);
}

Bounds Shape::Extent() const
{
    Bounds bounds;
    for (const Corner& corner : Corners())
        bounds.Include(corner.position);
    return bounds;
}

Shape Shape::Transform(const Mat4& matrix)
{
    // Pattern coordinates are left alone, so stripes and tiles turn and move with the shape.
    for (Corner& corner : Corners())
        corner.position = matrix * Vec4(corner.position, 1);
    // A mirror would turn the faces inside out.
    if (glm::determinant(glm::mat3(matrix)) < 0) {
        for (const Face& face : Faces()) {
            const auto first = builder->corners.begin() + face.firstCorner;
            std::reverse(first, first + face.cornerCount);
        }
    }
    return *this;
}

Shape Shape::AddCopies(int count, const Mat4& step)
{
    // Both counts are taken before the loop, because Faces() throws on this handle from the first
    // added face until endFace is updated below.
    const std::size_t faceCount = Faces().size();
    const std::size_t cornerCount = Corners().size();
    for (int copy = 0; copy < count; ++copy) {
        const std::size_t first = builder->faces.size();
        // The list grows with each push, so the index walks forward: with 8 corners at 100 to 107,
        // it reads 100 at size 108, then 101 at size 109. Each copy is thus made from the one
        // before, and the step adds up.
        for (std::size_t i = 0; i < cornerCount; ++i)
            builder->corners.push_back(builder->corners[builder->corners.size() - cornerCount]);
        for (std::size_t i = 0; i < faceCount; ++i) {
            builder->faces.push_back(builder->faces[first - faceCount + i]);
            builder->faces.back().firstCorner += cornerCount;
        }
        Shape(*builder, first).Transform(step);
    }
    endFace = builder->faces.size();
    return *this;
}

Shape Shape::At(Vec3 offset)
{
    return Transform(glm::translate(identity, offset));
}

Shape Shape::Yaw(float degrees)
{
    return Transform(Turn(degrees, {0, 1, 0}));
}

Shape Shape::Pitch(float degrees)
{
    return Transform(Turn(degrees, {1, 0, 0}));
}

Shape Shape::Roll(float degrees)
{
    return Transform(Turn(degrees, {0, 0, 1}));
}

Shape Shape::Scale(Vec3 factors)
{
    return Transform(glm::scale(identity, factors));
}

Shape Shape::Centred()
{
    return At(0, -Extent().Centre().y, 0);
}

Shape Shape::MirrorX()
{
    return AddCopies(1, glm::scale(identity, {-1, 1, 1}));
}

Shape Shape::MirrorZ()
{
    return AddCopies(1, glm::scale(identity, {1, 1, -1}));
}

// The shape itself counts as the first, so 3 with a step of 0.55 leaves copies at 0, 0.55 and 1.1.
// A count of zero or less removes the shape.
Shape Shape::Repeat(int count, Vec3 step)
{
    if (count > 0)
        return AddCopies(count - 1, glm::translate(identity, step));
    // Corners go first: Corners() checks the face count, which the next line changes.
    builder->corners.resize(builder->corners.size() - Corners().size());
    builder->faces.resize(firstFace);
    endFace = firstFace;
    return *this;
}

Shape Shape::Around(int count)
{
    return count > 0 ? AddCopies(count - 1, Turn(360.0f / count, {0, 1, 0})) : Repeat(0, {});
}

Shape Shape::Tinted()
{
    for (Face& face : Faces())
        face.tinted = true;
    return *this;
}

Shape Shape::Glowing(float amount)
{
    for (Face& face : Faces())
        face.glow = amount;
    return *this;
}

Shape Shape::Glass(float opacity)
{
    for (Corner& corner : Corners())
        corner.color.a = opacity;
    return *this;
}

Shape Shape::NoShadow()
{
    for (Face& face : Faces())
        face.castsShadow = false;
    return *this;
}

// Heights are taken as the shape stands now, over all its copies. Between y = 1 and y = 3, a
// corner at 1.5 gets a quarter of the top colour. A shape without height keeps its paint, as there
// is nothing to divide by.
Shape Shape::Gradient(Pigment top)
{
    const Bounds extent = Extent();
    if (extent.max.y <= extent.min.y)
        return *this;
    for (Corner& corner : Corners())
        corner.color = corner.color.Mix(top, (corner.position.y - extent.min.y) / extent.Size().y);
    return *this;
}

Shape Shape::Striped(float period, float contrast)
{
    // One unit of pattern is one period from here on. A second call would divide again, not start
    // afresh.
    for (Corner& corner : Corners())
        corner.pattern /= period;
    for (Face& face : Faces())
        face.patternContrast = contrast;
    return *this;
}

Shape Shape::Striped(Vec3 along, float period, float contrast)
{
    // Measured from the model's origin, so equal stripes line up across shapes placed side by
    // side. The direction must not be zero.
    for (Corner& corner : Corners())
        corner.pattern = {glm::dot(corner.position, glm::normalize(along)), 0};
    return Striped(period, contrast);
}

Shape Shape::Checked(float tileSize, float contrast)
{
    for (Face& face : Faces())
        face.checked = true;
    // A period spans two tiles, a darker and a lighter one.
    return Striped(2 * tileSize, contrast);
}

void MeshBuilder::AddFace(std::span<const Vec3> points, Pigment paint)
{
    const std::size_t first = corners.size();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Drops a point that equals the next, going round: a wall a, b, t, t that ends in a tip
        // becomes the triangle a, b, t.
        if (points[i] != points[(i + 1) % points.size()])
            corners.push_back({points[i], paint, {points[i].x, points[i].z}});
    }
    // A rejected face takes its corners with it. Corners left behind would break the rule that the
    // corners of a shape follow one another without gaps, on which AddCopies and Corners() rely.
    if (glm::length(AreaVector<Corner>(std::span(corners).subspan(first))) > leastArea)
        faces.push_back({first, corners.size() - first});
    else
        corners.resize(first);
}

void MeshBuilder::AppendTo(Mesh& mesh, const Face& face) const
{
    const auto own = std::span(corners).subspan(face.firstCorner, face.cornerCount);
    const Vec3 area = AreaVector(own);
    // Scaling may have flattened the face since AddFace accepted it. Written as a negation so that
    // NaN is turned away as well.
    if (!(glm::length(area) > leastArea))
        return;

    const Vec3 normal = glm::normalize(area);
    // One see-through corner makes the whole face translucent, and that takes away its shadow.
    const bool translucent = std::ranges::any_of(own, [](const Corner& corner) { return corner.color.a < 1; });
    mesh.hasTranslucentFaces |= translucent;
    mesh.faces.push_back({.normal = normal,
                          .firstVertex = static_cast<std::uint32_t>(mesh.vertices.size()),
                          .vertexCount = static_cast<std::uint16_t>(own.size()),
                          .castsShadow = face.castsShadow && !translucent,
                          .translucent = translucent});
    Mesh::Patch& patch = mesh.patches.back();
    ++patch.faceCount;
    for (const auto& [position, color, pattern] : own) {
        mesh.vertices.push_back({.position = position,
                                 .normal = {ToSignedByte(normal.x), ToSignedByte(normal.y), ToSignedByte(normal.z)},
                                 .lineSize = INT8_MAX,
                                 .color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                                 .tinted = ToByte(face.tinted),
                                 .glow = ToByte(face.glow),
                                 .patternContrast = ToByte(face.patternContrast),
                                 .checked = ToByte(face.checked),
                                 .pattern = pattern});
        patch.bounds.Include(position);
        mesh.bounds.Include(position);
    }
}

MeshRef MeshBuilder::Build() const
{
    std::map<std::pair<long, long>, std::vector<const Face*>> cells;
    for (const Face& face : faces) {
        // A face belongs to the cell nearest to its first corner, so cell 0 runs from about -6 to
        // 6 and x = 7 falls in cell 1. A large face may reach past its cell; the bounds of the
        // patch grow to hold it.
        const Vec3 cell = corners[face.firstCorner].position / patchSize;
        cells[{std::lround(cell.x), std::lround(cell.z)}].push_back(&face);
    }

    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.reserve(corners.size());
    mesh->faces.reserve(faces.size());
    for (const auto& [cell, members] : cells) {
        // AppendTo adds to the last patch, so it has to be there first; it is taken away again if
        // none of its faces had any area.
        mesh->patches.push_back({.firstFace = static_cast<std::uint32_t>(mesh->faces.size())});
        for (const Face* face : members)
            AppendTo(*mesh, *face);
        if (mesh->patches.back().faceCount == 0)
            mesh->patches.pop_back();
    }
    return mesh;
}

} // namespace qb
