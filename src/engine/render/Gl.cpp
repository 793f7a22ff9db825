/*
 * Creates GL objects and hands each to the Object base with the function that deletes it. Program
 * compiles two temporary shaders, links them, and throws with GL's log when either step fails.
 */
#include "engine/render/Gl.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace qb::gl {
namespace {

GLuint Generate(void (*generate)(GLsizei, GLuint*))
{
    GLuint id = 0;
    generate(1, &id);
    return id;
}

std::string InfoLog(GLuint id, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*))
{
    // Filled with zeros, so that the text is terminated even if nothing is written; a longer log
    // is cut to 2047 characters.
    std::array<char, 2048> text{};
    read(id, text.size(), nullptr, text.data());
    return text.data();
}

struct Shader : Object {
    Shader(GLenum stage, const char* source) : Object(glCreateShader(stage), glDeleteShader)
    {
        // GLSL ES wants the version line first, so it goes ahead of the source. With no lengths
        // given, GL reads each part up to its null.
        const std::array parts{"#version 300 es\nprecision highp float;\n", source};
        glShaderSource(Id(), parts.size(), parts.data(), nullptr);
        glCompileShader(Id());
        GLint compiled = GL_FALSE;
        glGetShaderiv(Id(), GL_COMPILE_STATUS, &compiled);
        // The Object base is complete by now, so a throw still deletes the shader.
        if (!compiled)
            throw std::runtime_error("A shader does not compile: " + InfoLog(Id(), glGetShaderInfoLog));
    }
};

} // namespace

Buffer::Buffer() : Object(Generate(glGenBuffers), [](GLuint id) { glDeleteBuffers(1, &id); }) {}

VertexArray::VertexArray() : Object(Generate(glGenVertexArrays), [](GLuint id) { glDeleteVertexArrays(1, &id); }) {}

Texture::Texture() : Object(Generate(glGenTextures), [](GLuint id) { glDeleteTextures(1, &id); })
{
    glBindTexture(GL_TEXTURE_2D, Id());
    // The default minifying filter needs mipmaps, without which the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Renderbuffer::Renderbuffer() : Object(Generate(glGenRenderbuffers), [](GLuint id) { glDeleteRenderbuffers(1, &id); }) {}

Framebuffer::Framebuffer() : Object(Generate(glGenFramebuffers), [](GLuint id) { glDeleteFramebuffers(1, &id); }) {}

Program::Program(const char* vertexSource, const char* fragmentSource) : Object(glCreateProgram(), glDeleteProgram)
{
    // Both shaders are deleted when the constructor ends, but GL keeps an attached one until its
    // program goes.
    const Shader vertex(GL_VERTEX_SHADER, vertexSource);
    const Shader fragment(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(Id(), vertex.Id());
    glAttachShader(Id(), fragment.Id());
    glLinkProgram(Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(Id(), GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("Shaders do not link: " + InfoLog(Id(), glGetProgramInfoLog));
}

void Program::Use() const
{
    glUseProgram(Id());
}

int Program::Uniform(const char* name) const
{
    // Gives -1 for a name that no active uniform has.
    return glGetUniformLocation(Id(), name);
}

} // namespace qb::gl
