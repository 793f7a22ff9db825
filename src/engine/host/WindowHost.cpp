/*
 * Turns SDL's window events into engine input and state, and drives the engine by the real clock.
 * Run passes waiting events to Handle, which queues touches, keys and text and sets the engine's
 * size, focus and pause. It then runs the steps that are due and draws once, however many there
 * were. Wheel movement gathers in wheelNotches until PinchByWheel queues it as a pinch, just
 * before the steps.
 */
#include "engine/host/WindowHost.h"

#include "engine/audio/Audio.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

namespace qb {
namespace {

constexpr double frameSeconds = 1.0 / Time::framesPerSecond;
// On a machine that cannot keep up, the game slows down rather than falling ever further behind.
constexpr int mostStepsPerDraw = 15;
constexpr int mouseFinger = 0;

TouchPhase PhaseOf(Uint32 fingerEvent)
{
    return fingerEvent == SDL_FINGERDOWN ? TouchPhase::Began
           : fingerEvent == SDL_FINGERUP ? TouchPhase::Ended
                                         : TouchPhase::Moved;
}

// A held Escape goes back just once, while Backspace and Enter repeat for as long as they are
// held. Ordinary characters come as SDL_TEXTINPUT instead.
void HandleKey(const SDL_KeyboardEvent& key)
{
    if (key.keysym.sym == SDLK_ESCAPE && !key.repeat)
        Input::QueueBack();
    else if (key.keysym.sym == SDLK_BACKSPACE)
        Input::QueueText("\b");
    else if (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER)
        Input::QueueText("\n");
}

} // namespace

WindowHost::WindowHost(const std::string& title, glm::ivec2 designSize)
{
    // Otherwise SDL also makes mouse events out of touches, and one finger would be queued as two.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    context = std::make_unique<GlContext>(title, designSize.x, designSize.y);
    SDL_DisableScreenSaver();
}

// Defaulted here because the header only declares GlContext, and unique_ptr needs the whole type
// to delete it.
WindowHost::~WindowHost() = default;

glm::ivec2 WindowHost::ScreenSize() const
{
    const auto [width, height] = context->DrawableSize();
    return {std::max(width, 1), std::max(height, 1)};
}

void WindowHost::Run(Engine& engine)
{
    Audio::Get().OpenDevice();
    Renderer renderer(*context);
    const Clock& clock = engine.GetClock();
    double nextStep = clock.RealSeconds();

    while (!engine.IsQuitRequested()) {
        SDL_Event event;
        if (engine.paused.Get()) {
            // Sleeps until an event comes, so a paused app does not keep the processor busy.
            if (SDL_WaitEvent(&event))
                Handle(event, engine);
            // Time spent paused is not owed as steps; without this the game would rush to catch up
            // on return.
            nextStep = clock.RealSeconds();
            continue;
        }
        while (SDL_PollEvent(&event))
            Handle(event, engine);
        // One of the events just handled may have paused the app, and then no further step may
        // run.
        if (engine.paused.Get())
            continue;

        const double now = clock.RealSeconds();
        if (now < nextStep) {
            // Rounded up to whole milliseconds: 4.2 ms left sleeps for 5. Rounding down would spin
            // through the last fraction with delays of 0.
            SDL_Delay(static_cast<Uint32>(std::ceil((nextStep - now) * 1000)));
            continue;
        }
        // The loop below includes both ends, hence the minus one: after a stall of a second,
        // nextStep moves up to 14 frames before now, which makes at most 15 steps. The rest of the
        // backlog is dropped.
        nextStep = std::max(nextStep, now - (mostStepsPerDraw - 1) * frameSeconds);
        PinchByWheel();
        for (; nextStep <= now && !engine.IsQuitRequested(); nextStep += frameSeconds)
            engine.Step();

        renderer.Draw(engine.screenSize.Get().x, engine.screenSize.Get().y);
        renderer.Present();
    }
    engine.Quit();
}

void WindowHost::Handle(const SDL_Event& event, Engine& engine)
{
    switch (event.type) {
    case SDL_QUIT:
        engine.RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window.event, engine);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::QueueTouch(mouseFinger, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                              ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            Input::QueueTouch(mouseFinger, TouchPhase::Moved, ToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        wheelNotches += event.wheel.preciseY;
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // Fingers count from 1, so that none is taken for the mouse's 0. SDL gives their places as
        // fractions from the top, and the screen's y runs upwards: 0.25 becomes 0.75 of the
        // height.
        Input::QueueTouch(mouseFinger + 1 + static_cast<int>(event.tfinger.fingerId & 0xffff), PhaseOf(event.type),
                          Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(ScreenSize()));
        break;
    case SDL_KEYDOWN:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::QueueText(event.text.text);
        break;
    }
}

void WindowHost::HandleWindow(int what, Engine& engine)
{
    switch (what) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        engine.screenSize.Set(ScreenSize());
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        Input::CancelTouches();
        engine.focused.Set(false);
        engine.paused.Set(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back directly as a maximised one, which must end the pause too.
    case SDL_WINDOWEVENT_MAXIMIZED:
        engine.paused.Set(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        engine.focused.Set(what == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    }
}

// Notches that arrive while a pinch is still playing are gathered into the next one.
void WindowHost::PinchByWheel()
{
    if (wheelNotches == 0 || Input::HasQueuedEvents() || !Input::Touches().empty())
        return;
    constexpr float pixelsPerNotch = 150;
    constexpr float closestPixels = 2;
    // Two notches up give 300, a pinch that opens from 2 to 302 pixels; two down close it from 302
    // to 2. The exchange spends the notches, so they count once.
    const float spread = std::exchange(wheelNotches, 0.f) * pixelsPerNotch;
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    Input::QueuePinch(ToScreen(x, y), closestPixels + std::max(-spread, 0.f), closestPixels + std::max(spread, 0.f));
}

// Mouse places are in window points from the top, the result in drawable pixels from the bottom.
// With an 800x600 window drawn at 1600x1200, (100, 100) becomes (200, 1000).
Vec2 WindowHost::ToScreen(int windowX, int windowY) const
{
    glm::ivec2 points;
    SDL_GetWindowSize(context->Window(), &points.x, &points.y);
    return Vec2(windowX, points.y - windowY) * Vec2(ScreenSize()) / Vec2(max(points, 1));
}

std::filesystem::path WindowHost::UserDataFolder(const char* program)
{
    // SDL allocates this text and leaves it to the caller to release with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(nullptr, program), SDL_free);
    if (!path)
        throw std::runtime_error(std::string("There is no folder for the game's data: ") + SDL_GetError());
    return path.get();
}

} // namespace qb
