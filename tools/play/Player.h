#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"

#include <functional>
#include <string_view>

namespace qb::play {

// Someone at the screen of the running engine. They act only through pointer and key events, and time passes only
// while they act or wait. Points are screen pixels from the bottom left.
class Player {
public:
    explicit Player(SimulatedClock& clock) : clock(clock) {}

    // Runs one frame. While a request is out on the real network, simulated time waits for it.
    void Frame();
    void Wait(double seconds);
    // Answers whether the condition came true in time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    void Tap(Vec2 point) { Hold(point, 0); }
    void Hold(Vec2 point, double seconds);
    // Lets go when the condition holds, or after `seconds`.
    void HoldUntil(Vec2 point, const std::function<bool()>& condition, double seconds);
    void Drag(Vec2 from, Vec2 to);
    // Spreads two fingers in the middle of the screen by a factor; below 1 they close.
    void Pinch(float factor);
    void Back();
    void Type(std::string_view text);
    // Leaves the app for a while. Below 0, the player sets the device's date back instead.
    void Away(double seconds);

private:
    void MoveFinger(TouchPhase phase, Vec2 point);
    void FinishInput();

    SimulatedClock& clock;
};

} // namespace qb::play
