#pragma once

#include <string>

struct SDL_Window;

namespace qb {

// An OpenGL ES 3.0 context, current from its making to its end, and the window that it draws to. It must outlive
// everything that holds GL objects. Making one throws std::runtime_error, with one line that a player can act on,
// when there is no display or no OpenGL ES.
class GlContext {
public:
    // A context with no display, for drawing pictures that are read back.
    GlContext();
    // Opens a resizable window of this shape, as large as fits the desktop comfortably but no larger than given.
    GlContext(const std::string& title, int width, int height);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* Window() const { return window; }

    struct Size {
        int width;
        int height;
    };
    // In pixels, of which a dense display has more than the window has points.
    Size DrawableSize() const;

    // Shows what has been drawn to the window.
    void Swap() const;

private:
    void Open(const std::string& title, Size size, unsigned windowFlags);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace qb
