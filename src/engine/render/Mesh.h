#pragma once

#include "engine/render/Bounds.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

// The finished, unchanging geometry of a model, made by a MeshBuilder. It is plain data and knows nothing of the
// graphics card. Every face is flat and convex, and has corners of its own.
struct Mesh {
    // Laid out as the shaders read it. Bytes are fractions of their largest value.
    struct Vertex {
        Vec3 position;
        std::array<std::int8_t, 3> normal;
        std::int8_t lineSize;
        std::array<std::uint8_t, 4> color;
        std::uint8_t tinted;
        std::uint8_t glow;
        std::uint8_t patternContrast;
        std::uint8_t checked;
        Vec2 pattern;
    };

    struct Face {
        Vec3 normal;
        std::uint32_t firstVertex;
        std::uint16_t vertexCount;
        bool castsShadow;
        bool translucent;
    };

    // Faces that lie close together, so that the parts of a large mesh that are off screen can be skipped.
    struct Patch {
        Bounds bounds;
        std::uint32_t firstFace;
        std::uint32_t faceCount;
    };

    std::vector<Vertex> vertices;
    std::vector<Face> faces;
    std::vector<Patch> patches;
    Bounds bounds;
    bool hasTranslucentFaces = false;

    int TriangleCount() const { return static_cast<int>(vertices.size() - 2 * faces.size()); }
};

using MeshRef = std::shared_ptr<const Mesh>;

} // namespace qb
