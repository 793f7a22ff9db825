/*
 * Turns input events that arrive at any time into a state that holds for one frame. The Queue
 * methods append to one queue, and BeginFrame, run in the Touches phase, takes events from its
 * front until one has to wait. The getters read what that left, and TakeBack clears the back flag
 * early.
 */
#include "engine/core/Input.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <deque>
#include <variant>

namespace qb {
namespace {

struct BackPress {};
struct FrameBreak {};
using InputEvent = std::variant<Touch, BackPress, std::string, FrameBreak>;

class InputState {
public:
    InputState()
    {
        Engine::Get().On(Phase::Touches).Subscribe(scope, [this] { BeginFrame(); });
    }

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    std::string typed;
    bool back = false;
    Event<> backKey;

private:
    void BeginFrame()
    {
        // Touches that lifted have had their frame and go first, so a new press of the same finger
        // starts afresh. The rest become stationary with no delta, which lets each take a new
        // event.
        std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
        for (Touch& touch : touches)
            touch = {touch.finger, TouchPhase::Stationary, touch.position};
        typed.clear();
        back = false;

        while (!queue.empty() && std::visit([this](auto& event) { return Take(event); }, queue.front()))
            queue.pop_front();
        // A break stops the loop above and is removed here, one a frame; left in front, it would
        // block the queue for good.
        if (!queue.empty() && std::holds_alternative<FrameBreak>(queue.front()))
            queue.pop_front();
        if (back)
            backKey.Raise();
    }

    // Each answers false when the event has to wait for the next frame.
    bool Take(FrameBreak) { return false; }
    bool Take(BackPress) { return !std::exchange(back, true); }
    bool Take(const std::string& text)
    {
        typed += text;
        return true;
    }
    bool Take(const Touch& event)
    {
        const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
        if (touch == touches.end()) {
            if (event.phase == TouchPhase::Began)
                touches.push_back(event);
            return true;
        }
        // Only a move after a move merges within a frame. With down and up queued together, the
        // first frame takes the down, the second the up, and the third drops the touch.
        const bool movesOn = touch->phase == TouchPhase::Moved && event.phase == TouchPhase::Moved;
        if (touch->phase != TouchPhase::Stationary && !movesOn)
            return false;
        // A repeated Began for a finger that is down counts as a move. Deltas add up: going from
        // 10 to 12 to 15 in one frame gives 5.
        const TouchPhase phase = event.IsLifted() ? event.phase : TouchPhase::Moved;
        *touch = {event.finger, phase, event.position, touch->delta + event.position - touch->position};
        return true;
    }

    Scope scope;
};

} // namespace

std::span<const Touch> Input::Touches()
{
    return Global<InputState>().touches;
}

bool Input::BackPressed()
{
    return Global<InputState>().back;
}

Event<>& Input::BackKey()
{
    return Global<InputState>().backKey;
}

bool Input::TakeBack()
{
    return std::exchange(Global<InputState>().back, false);
}

const std::string& Input::TypedText()
{
    return Global<InputState>().typed;
}

void Input::QueueTouch(int finger, TouchPhase phase, Vec2 position)
{
    Global<InputState>().queue.emplace_back(Touch{finger, phase, position});
}

void Input::QueueBack()
{
    Global<InputState>().queue.emplace_back(BackPress{});
}

void Input::QueueText(std::string_view text)
{
    Global<InputState>().queue.emplace_back(std::string(text));
}

// Plays over six frames, each closed by a break, as the moves would otherwise merge. From 100 to
// 400 the steps are at 200, 300 and 400.
void Input::QueuePinch(Vec2 anchor, float fromDistance, float toDistance)
{
    constexpr int leftFinger = -1;
    constexpr int rightFinger = -2;
    const auto frame = [&](TouchPhase phase, float distance) {
        QueueTouch(leftFinger, phase, anchor);
        QueueTouch(rightFinger, phase, anchor + Vec2(distance, 0));
        Global<InputState>().queue.emplace_back(FrameBreak{});
    };
    frame(TouchPhase::Began, fromDistance);
    // A pinch is measured from its first moving frame.
    frame(TouchPhase::Moved, fromDistance);
    constexpr int steps = 3;
    for (int step = 1; step <= steps; ++step)
        frame(TouchPhase::Moved, glm::mix(fromDistance, toDistance, static_cast<float>(step) / steps));
    frame(TouchPhase::Cancelled, toDistance);
}

void Input::CancelTouches()
{
    // Clearing the queue also drops waiting text and back presses. The touches lift when the next
    // frame takes the events queued here.
    InputState& state = Global<InputState>();
    state.queue.clear();
    for (const Touch& touch : state.touches)
        if (!touch.IsLifted())
            QueueTouch(touch.finger, TouchPhase::Cancelled, touch.position);
}

bool Input::HasQueuedEvents()
{
    return !Global<InputState>().queue.empty();
}

} // namespace qb
