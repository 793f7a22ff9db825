#pragma once

#include <utility>

// Owners of OpenGL ES objects. Each needs a current GlContext from its making to its end.
namespace qb::gl {

// The name of one GL object, deleted with its owner.
class Object {
public:
    Object(Object&& other) noexcept : id(std::exchange(other.id, 0)), destroy(other.destroy) {}
    Object& operator=(Object&& other) noexcept
    {
        std::swap(id, other.id);
        std::swap(destroy, other.destroy);
        return *this;
    }
    ~Object()
    {
        if (id != 0)
            destroy(id);
    }

    unsigned Id() const { return id; }

protected:
    Object(unsigned id, void (*destroy)(unsigned)) : id(id), destroy(destroy) {}

private:
    unsigned id;
    void (*destroy)(unsigned);
};

struct Buffer : Object {
    Buffer();
};

struct VertexArray : Object {
    VertexArray();
};

// A 2D texture with linear filtering and clamped edges. Making one leaves it bound.
struct Texture : Object {
    Texture();
};

struct Renderbuffer : Object {
    Renderbuffer();
};

struct Framebuffer : Object {
    Framebuffer();
};

// A linked pair of shaders. The sources are given without their version and precision lines. Throws with the
// compiler's message if they do not build.
struct Program : Object {
    Program(const char* vertexSource, const char* fragmentSource);

    void Use() const;
    int Uniform(const char* name) const;
};

} // namespace qb::gl
