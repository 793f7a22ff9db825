/*
 * Creates an off-screen framebuffer, binds it for use and copies its colours to another
 * framebuffer. The constructor leaves the new framebuffer bound, and copying leaves source and
 * destination bound for reading and drawing.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace qb {

RenderTarget::RenderTarget(int width, int height, int samples) : width(width), height(height)
{
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const auto attach = [&](const gl::Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        // Asking for more samples than the card offers is an error in OpenGL, hence the cap: 4
        // wanted with a limit of 2 gives 2. Zero samples gives plain storage.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };

    // Bound before anything is attached, because attaching acts on whichever framebuffer is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (samples > 0)
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("Cannot draw a picture of {} x {} pixels", width, height));
}

void RenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, width, height);
}

void RenderTarget::CopyTo(unsigned destination) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Copying from a multisampled source also averages its samples, which OpenGL ES allows only
    // between equal rectangles.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace qb
