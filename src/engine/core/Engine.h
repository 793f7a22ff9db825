#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Math.h"
#include "engine/reactive/Reactive.h"

#include <array>
#include <filesystem>
#include <vector>

namespace qb {

// The parts of a frame, in the order in which they run.
enum class Phase {
    Touches, // the host's queued input becomes this frame's
    Network,
    Input, // pointer events reach the UI
    Start,
    Update,
    Timers,
    Routines,
    Tweens,
    Animation,
    Particles,
    LateUpdate,
    Destroy,
    Layout,
    Audio,
    Storage,
    Pose, // no part of a step: the renderer raises it before it draws
};

struct EngineOptions {
    std::filesystem::path dataFolder; // writable
    std::filesystem::path assetFolder = FolderBesideProgram("assets");
    std::uint64_t seed = 0;
    glm::ivec2 screenSize{540, 960};
    bool headless = true; // no window, no sound, and nothing is opened outside the process

    static std::filesystem::path FolderBesideProgram(std::string_view name);
};

// One run of the app: its frames, its app events and all process-wide state (see Global). A host makes one, feeds it
// input and steps it. It knows none of its systems: each subscribes to its phase when it is first used.
class Engine {
public:
    Engine(Clock& clock, EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;

    // The one that runs. Throws when there is none.
    static Engine& Get();
    static bool IsRunning();

    // Runs one frame.
    void Step();
    std::int64_t Frame() const { return frame; }
    Subject<>& On(Phase phase) { return phases[static_cast<std::size_t>(phase)]; }

    const EngineOptions& Options() const { return options; }
    Clock& GetClock() const { return clock; }

    // Asks the host to close the app after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    // For the host: pauses the app, then tells it that it quits.
    void Quit();

    // The host sets these between frames.
    Reactive<glm::ivec2> screenSize;
    Reactive<bool> paused{false};
    Reactive<bool> focused{true};

    Event<> quitting;
    // The engine is going: the scene is taken down now, while every manager still stands.
    Event<> closing;

private:
    friend void detail::ReleaseWithEngine(void (*)());

    Clock& clock;
    EngineOptions options;
    std::array<Subject<>, static_cast<std::size_t>(Phase::Pose) + 1> phases;
    std::vector<void (*)()> releases;
    std::int64_t frame = 0;
    bool quitRequested = false;
};

} // namespace qb
