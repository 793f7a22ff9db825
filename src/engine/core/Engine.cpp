/*
 * Holds the pointer to the one running engine and carries it from construction through its frames
 * to an orderly end. Globals register their release functions here as they are made, and the
 * destructor runs them in reverse.
 */
#include "engine/core/Engine.h"

#include "engine/core/Time.h"

#include <csignal>
#include <span>
#include <stdexcept>

namespace qb {
namespace {

Engine* running = nullptr;

} // namespace

std::filesystem::path EngineOptions::FolderBesideProgram(std::string_view name)
{
    std::error_code ignored;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    const std::filesystem::path beside = program.parent_path() / name;
    // An installed program finds it in PREFIX/share/PROGRAM when its own folder is PREFIX/bin.
    const std::filesystem::path installed = program.parent_path().parent_path() / "share" / program.filename() / name;
    return !std::filesystem::exists(beside, ignored) && std::filesystem::exists(installed, ignored) ? installed
                                                                                                    : beside;
}

// `screenSize` is declared before `options`, so it is read before the move. If an engine runs
// already, the throw leaves that one in place.
Engine::Engine(Clock& clock, EngineOptions options)
    : screenSize(options.screenSize), clock(clock), options(std::move(options))
{
    if (running)
        throw std::logic_error("an engine is running already");
    running = this;
    // Past a file-size limit a write is refused like any other that fails, rather than ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

// `running` is cleared last, so that closing handlers and destructors can still reach the engine.
// Each release is popped before its call, and the loop looks again afterwards, so one registered
// meanwhile runs too.
Engine::~Engine()
{
    closing.Raise();
    while (!releases.empty()) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
    running = nullptr;
}

Engine& Engine::Get()
{
    detail::RequireEngine();
    return *running;
}

bool Engine::IsRunning()
{
    return running != nullptr;
}

void Engine::Step()
{
    ++frame;
    // The clock moves first, so every phase of the frame sees the same simulated time.
    clock.OnFrame(1.0 / Time::framesPerSecond);
    for (Subject<>& phase : std::span(phases).first(static_cast<std::size_t>(Phase::Pose)))
        phase.Emit();
}

void Engine::Quit()
{
    paused.Set(true);
    quitting.Raise();
}

void detail::RequireEngine()
{
    if (!running)
        throw std::logic_error("no engine is running");
}

void detail::ReleaseWithEngine(void (*release)())
{
    Engine::Get().releases.push_back(release);
}

} // namespace qb
