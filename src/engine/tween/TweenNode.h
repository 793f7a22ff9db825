#pragma once

#include "engine/tween/Tween.h"

#include <optional>
#include <vector>

namespace qb {

// What a Tween handle stands for: a stretch of time that drives a property of up to four numbers, or the nodes of a
// sequence, or nothing but a callback.
struct TweenNode {
    // How the property goes from its starting value: to `end`, or out by `end` and back again.
    enum class Path : unsigned char { Straight, Punch, Shake };

    bool OwnersLive() const { return owner.IsAlive() && (!secondOwner || secondOwner->IsAlive()); }
    bool IsAlive() const { return !killed && OwnersLive(); }
    // The delay and all the passes.
    double Span() const;

    void Adopt(TweenNode& child, double at);
    void Advance(double seconds);
    void Complete();
    void Kill();

    std::uint32_t slot = 0;
    std::uint64_t serial = 0;
    Token owner;
    std::optional<Token> secondOwner;
    InlineFunction<void()> onComplete;
    InlineFunction<void()> onKill;

    double delay = 0;
    double duration = 0; // of one pass
    int passes = 1;
    bool yoyo = false;
    Ease ease = Ease::Linear;

    InlineFunction<Vec4()> get;
    InlineFunction<void(Vec4)> set;
    Vec4 end{};
    bool relative = false;
    Path path = Path::Straight;
    int swings = 0;
    float elasticity = 1;

    // The children form a list in the order in which they start.
    TweenNode* firstChild = nullptr;
    TweenNode* nextSibling = nullptr;
    bool adopted = false;
    double startsAt = 0;
    double lastAppendedAt = 0;

private:
    void Seek(double time);
    void Rewind();
    void Show(double progress);
    void ShowChildren(double time);
    void RewindChildren(TweenNode* child, double after);
    void RearmChildren();
    Vec4 Offset(float progress) const;

    std::optional<Vec4> start;
    double elapsed = 0;
    long pass = 0;
    bool begun = false;
    bool atEnd = false;
    // Keeps the callback to once a pass, even when an ease or a yoyo runs over the same moment again.
    bool reported = false;
    bool killed = false;
};

} // namespace qb
