#pragma once

#include "engine/render/Gl.h"

namespace qb {

// An off-screen picture to draw into. With samples it also has a depth buffer, and smooths its edges as far as the
// graphics card can.
class RenderTarget {
public:
    RenderTarget(int width, int height, int samples = 0);

    int Width() const { return width; }
    int Height() const { return height; }

    // For drawing and for reading; sets the viewport.
    void Bind() const;
    // The other must be of the same size.
    void CopyTo(const RenderTarget& other) const { CopyTo(other.framebuffer.Id()); }
    void CopyToWindow() const { CopyTo(0); }

private:
    void CopyTo(unsigned destination) const;

    int width;
    int height;
    gl::Renderbuffer color;
    gl::Renderbuffer depth;
    gl::Framebuffer framebuffer;
};

} // namespace qb
