#include "engine/render/GlContext.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver stays loaded, or the leak checker would take all that its globals hold for lost.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

namespace qb {
namespace {

constexpr double desktopShare = 0.9;

// With no display SDL falls back to a driver that shows nothing, which serves only one who asked for it.
bool FellBackToNoDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

GlContext::Size FitDesktop(int width, int height)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return {width, height};
    const double scale = std::min({1.0, desktopShare * desktop.w / width, desktopShare * desktop.h / height});
    return {static_cast<int>(width * scale), static_cast<int>(height * scale)};
}

} // namespace

GlContext::GlContext()
{
    // A program with no event loop would never see the quit event that SDL turns these signals into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started)
        throw std::runtime_error(std::string("Cannot draw without a display: ") + SDL_GetError());
    Open("", {1, 1}, SDL_WINDOW_HIDDEN);
}

GlContext::GlContext(const std::string& title, int width, int height)
{
    // Wayland cannot work without this folder, and would print a complaint of its own when tried.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("There is no display to open a window on: ") + SDL_GetError());
    if (FellBackToNoDisplay()) {
        Close();
        throw std::runtime_error("There is no display to open a window on.");
    }
    // An upright screen is a phone's, where the game fills the screen as an app does there.
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(0, &screen) == 0 && screen.h > screen.w)
        Open(title, {screen.w, screen.h}, SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI);
    else
        Open(title, FitDesktop(width, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GL_SetSwapInterval(1);
}

GlContext::~GlContext()
{
    Close();
}

GlContext::Size GlContext::DrawableSize() const
{
    Size size{};
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

void GlContext::Swap() const
{
    SDL_GL_SwapWindow(window);
}

void GlContext::Open(const std::string& title, Size size, unsigned windowFlags)
{
    // The programs link the system's OpenGL ES library, so SDL must load that one too.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                              SDL_WINDOW_OPENGL | windowFlags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("OpenGL ES 3.0 is not available: " + reason);
    }
}

void GlContext::Close()
{
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace qb
