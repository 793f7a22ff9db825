#pragma once

#include "engine/core/Engine.h"

#include <memory>
#include <string>

union SDL_Event;

namespace qb {

class GlContext;

// Runs the engine in a desktop window as a phone would: the left button is one finger, the wheel a pinch, Escape the
// back key, and a minimised window a paused app. It steps at the fixed rate and sleeps in between.
class WindowHost {
public:
    // Throws, with one line for the player, when there is no display or no OpenGL ES.
    WindowHost(const std::string& title, glm::ivec2 designSize);
    ~WindowHost();

    glm::ivec2 ScreenSize() const;

    // Returns when the window is closed or the app asks to quit, with the app paused and told.
    void Run(Engine& engine);

    // The user's folder for this program's data, which is made if need be.
    static std::filesystem::path UserDataFolder(const char* program);

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindow(int what, Engine& engine);
    void PinchByWheel();
    Vec2 ToScreen(int windowX, int windowY) const;

    std::unique_ptr<GlContext> context;
    float wheelNotches = 0;
};

} // namespace qb
