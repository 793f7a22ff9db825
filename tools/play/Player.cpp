/*
 * Turns gestures and waits into engine frames. A gesture queues its touches, keys or text and then
 * runs frames until the queue is empty, so its events have been consumed when the call returns.
 * Every step of the engine goes through Frame, which throws once the game asks to quit, so
 * gestures and waits can end in that exception.
 */
#include "play/Player.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"

namespace qb::play {
namespace {

constexpr int finger = 0;
constexpr double longestRequestSeconds = 120;

} // namespace

void Player::Frame()
{
    Engine& engine = Engine::Get();
    if (engine.IsQuitRequested())
        throw std::runtime_error("the game has quit");
    if (Http::IsRequestOpen())
        Http::WaitForRequests(longestRequestSeconds);
    engine.Step();
}

void Player::Wait(double seconds)
{
    // Rounds to whole frames: at 60 a second, 0.25 s would make 15, and less than half a frame
    // runs none.
    for (auto frames = std::llround(seconds * Time::framesPerSecond); frames > 0; --frames)
        Frame();
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is checked before the time, so one that already holds succeeds even with 0
    // seconds and runs no frame.
    for (const double end = Time::Now() + seconds; !condition(); Frame())
        if (Time::Now() >= end)
            return false;
    return true;
}

void Player::Hold(Vec2 point, double seconds)
{
    // This runs frames until the press is consumed, so even Tap's hold of 0 seconds has its press
    // and release in different frames.
    MoveFinger(TouchPhase::Began, point);
    Wait(seconds);
    MoveFinger(TouchPhase::Ended, point);
}

void Player::HoldUntil(Vec2 point, const std::function<bool()>& condition, double seconds)
{
    MoveFinger(TouchPhase::Began, point);
    // The finger is lifted whether or not the condition came true, and the caller isn't told
    // which.
    WaitUntil(condition, seconds);
    MoveFinger(TouchPhase::Ended, point);
}

void Player::Drag(Vec2 from, Vec2 to)
{
    constexpr int movingFrames = 15;
    Input::QueueTouch(finger, TouchPhase::Began, from);
    // From x 0 to x 300 each move adds 20; the 15th has a share of 1 and lands on `to` before the
    // release.
    for (int frame = 1; frame <= movingFrames; ++frame) {
        FinishInput();
        Input::QueueTouch(finger, TouchPhase::Moved, mix(from, to, static_cast<float>(frame) / movingFrames));
    }
    Input::QueueTouch(finger, TouchPhase::Ended, to);
    FinishInput();
}

void Player::Pinch(float factor)
{
    constexpr float startPixels = 500;
    Input::QueuePinch(Vec2(Engine::Get().screenSize.Get()) / 2.f, startPixels, startPixels * factor);
    FinishInput();
}

void Player::Back()
{
    Input::QueueBack();
    FinishInput();
}

void Player::Type(std::string_view text)
{
    Input::QueueText(text);
    FinishInput();
}

void Player::Away(double seconds)
{
    Engine& engine = Engine::Get();
    engine.focused.Set(false);
    engine.paused.Set(true);
    // Requests are drained while the app is paused and before the clock moves.
    Http::Drain(longestRequestSeconds);
    if (seconds >= 0)
        clock.Advance(seconds);
    else
        clock.Shift(std::llround(seconds));
    engine.paused.Set(false);
    engine.focused.Set(true);
    Frame();
}

void Player::MoveFinger(TouchPhase phase, Vec2 point)
{
    Input::QueueTouch(finger, phase, point);
    FinishInput();
}

void Player::FinishInput()
{
    while (Input::HasQueuedEvents())
        Frame();
}

} // namespace qb::play
