#pragma once

#include "engine/core/Math.h"
#include "engine/reactive/Event.h"

#include <span>
#include <string>
#include <string_view>

namespace qb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger in one frame. Positions are screen pixels from the bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// The player's input as this frame sees it. The host queues events as they come; a frame takes them in order up to the
// first that would hide an earlier one, so the quickest tap still has a frame of its own for down and for up.
class Input {
public:
    // The fingers on the screen, oldest first, with those that lift in this frame.
    static std::span<const Touch> Touches();
    static bool BackPressed();
    // Raised before the game sees the back key, so that what lies over the game can keep it with TakeBack.
    static Event<>& BackKey();
    // Answers whether it was pressed; for the rest of the frame it was not.
    static bool TakeBack();
    // What was typed in this frame, as UTF-8; '\b' stands for backspace and '\n' for return.
    static const std::string& TypedText();

    static void QueueTouch(int finger, TouchPhase phase, Vec2 position);
    static void QueueBack();
    static void QueueText(std::string_view text);
    // A finger that rests on `anchor` and a second that goes from one distance from it to another. They tap nothing.
    static void QueuePinch(Vec2 anchor, float fromDistance, float toDistance);
    // Takes every finger off the screen without a release, as when the app is paused.
    static void CancelTouches();
    static bool HasQueuedEvents();
};

} // namespace qb
