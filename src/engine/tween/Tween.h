#pragma once

#include "engine/core/InlineFunction.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace qb {

struct TweenNode;

// A weak handle to a movement over time; Tweens.h has the functions that start one. It moves from the next tween
// step on, takes its starting value then (after its delay, or when its sequence reaches it), and is gone once it has
// completed or been killed. An empty or spent handle ignores every call, so it never needs a check.
//
// A tween whose owner ends is dropped without any callback, since the callbacks may refer to that owner.
// Callbacks may start, complete and kill any tween.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;

    Tween WithEase(Ease ease) const;
    // Waits before the first pass only.
    Tween Delay(float seconds) const;
    // Makes so many passes, each from the start.
    Tween Loop(int passes = forever) const;
    // Makes so many passes, every second one backwards.
    Tween Yoyo(int passes = forever) const;
    // Takes the end value as a distance from the starting value.
    Tween Relative() const;
    // Also ends with this owner: for callbacks that refer to something that the moving thing may outlive.
    Tween OwnedBy(const Scope& owner) const;
    Tween OnComplete(InlineFunction<void()> callback) const;
    // Runs when the tween is killed, and also after it has completed.
    Tween OnKill(InlineFunction<void()> callback) const;

    bool IsActive() const;
    // Stops where it is.
    void Kill() const;
    // Jumps to the end, with all the callbacks on the way. An endless tween has no end and is just killed.
    void Complete() const;

private:
    friend class TweenRunner;

    std::uint32_t slot = 0;
    std::uint64_t serial = 0;
};

// Tweens and callbacks on one timeline. It takes over the tweens that it is given, which must not have moved yet
// and must not be endless. Its own ease, linear unless set, bends the whole timeline.
//
//     Sequence(*this).Append(tween::Scale(tip, 1, 0.4f)).Join(tween::MoveY(tip, 6, 0.6f)).OnComplete(done);
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Scope& owner);

    // After everything so far.
    Sequence Append(Tween tween) const;
    // Together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float at, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(InlineFunction<void()> callback) const;
    Sequence InsertCallback(float at, InlineFunction<void()> callback) const;
};

namespace tween {

// These two act on the tweens that exist at the call; those that callbacks start meanwhile run on.
void CompleteAll();
void KillAllOf(const Scope& owner);

} // namespace tween
} // namespace qb
