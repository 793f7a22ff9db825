#include "engine/tween/TweenNode.h"

#include "engine/core/Log.h"

#include <limits>
#include <numbers>

namespace qb {
namespace {

// Thirty steps of a sixtieth must reach half a second, however they are rounded.
constexpr double tolerance = 1e-5;

// The turning points of a punch: out by the full strength, then to and fro ever less.
float PunchPeak(int swing, int swings, float elasticity)
{
    const float strength = 1 - float(swing - 1) / swings;
    return swing % 2 == 1 ? strength : -strength * elasticity;
}

// The turning points of a shake. Turning by the golden angle never repeats a direction, and leaves the game's
// random numbers alone.
Vec4 ShakePeak(int swing, int swings)
{
    const float angle = swing * 2 * std::numbers::pi_v<float> * (2 - std::numbers::phi_v<float>);
    return Vec4(std::cos(angle), std::sin(angle), std::cos(2 * angle), 0) * (1 - float(swing - 1) / swings);
}

} // namespace

double TweenNode::Span() const
{
    return passes == Tween::forever ? std::numeric_limits<double>::infinity() : delay + duration * passes;
}

void TweenNode::Adopt(TweenNode& child, double at)
{
    if (child.adopted || child.begun || child.passes == Tween::forever || &child == this)
        throw std::logic_error("A sequence takes only fresh tweens that have an end");
    child.adopted = true;
    child.startsAt = at;
    TweenNode** link = &firstChild;
    while (*link && (*link)->startsAt + (*link)->delay <= at + child.delay + tolerance)
        link = &(*link)->nextSibling;
    child.nextSibling = std::exchange(*link, &child);
    duration = std::max(duration, at + child.Span());
}

void TweenNode::Advance(double seconds)
{
    elapsed += seconds;
    // A property that throws would do so on every frame.
    if (!Guard("tween", [&] { Seek(elapsed); }) || atEnd)
        Kill();
}

void TweenNode::Complete()
{
    if (passes != Tween::forever)
        Guard("tween", [&] { Seek(Span()); });
    Kill();
}

void TweenNode::Kill()
{
    if (killed)
        return;
    killed = true;
    for (TweenNode* child = firstChild; child; child = child->nextSibling) {
        if (!OwnersLive())
            child->owner = {};
        child->Kill();
    }
    if (onKill && OwnersLive())
        Guard("tween", onKill);
}

void TweenNode::Seek(double time)
{
    if (time + tolerance < delay)
        return Rewind();
    const bool reachesEnd = time + tolerance >= Span();
    if (!IsAlive() || (reachesEnd && atEnd))
        return;
    begun = true;
    atEnd = reachesEnd;

    const double passesMade = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
    const long lastPass = reachesEnd ? passes - 1 : long(passesMade);
    const auto showPass = [&](double progress) { Show(yoyo && pass % 2 == 1 ? 1 - progress : progress); };
    // A sequence plays out every pass that a long step covers, for the sake of its callbacks.
    while (firstChild && pass < lastPass && IsAlive()) {
        showPass(1);
        ++pass;
        if (!yoyo || pass % 2 == 0)
            RearmChildren();
    }
    pass = lastPass;
    if (IsAlive())
        showPass(reachesEnd ? 1 : passesMade - lastPass);

    if (reachesEnd && IsAlive() && !std::exchange(reported, true) && onComplete)
        Guard("tween", onComplete);
}

// Goes back to before the start, leaving the property as it was found.
void TweenNode::Rewind()
{
    if (!begun || !IsAlive())
        return;
    begun = atEnd = false;
    pass = 0;
    RewindChildren(firstChild, -1);
    if (start)
        set(*start);
}

void TweenNode::Show(double progress)
{
    const float eased = Eased(ease, float(progress));
    if (!set)
        return ShowChildren((ease == Ease::Linear ? progress : eased) * duration);
    if (!start)
        start = get();
    const bool arrived = path == Path::Straight && !relative && eased == 1;
    set(arrived ? end : *start + Offset(eased));
}

void TweenNode::ShowChildren(double time)
{
    RewindChildren(firstChild, time);
    for (TweenNode* child = firstChild; child && IsAlive(); child = child->nextSibling)
        child->Seek(time - child->startsAt);
}

// Last to first, so that of several tweens of one property the earliest has the last word.
void TweenNode::RewindChildren(TweenNode* child, double after)
{
    if (!child)
        return;
    RewindChildren(child->nextSibling, after);
    if (child->startsAt + child->delay > after + tolerance)
        child->Rewind();
}

void TweenNode::RearmChildren()
{
    RewindChildren(firstChild, -1);
    for (TweenNode* child = firstChild; child; child = child->nextSibling) {
        child->reported = false;
        child->RearmChildren();
    }
}

Vec4 TweenNode::Offset(float progress) const
{
    if (path == Path::Straight)
        return (relative ? end : end - *start) * progress;
    const auto peak = [&](int swing) {
        if (swing <= 0 || swing >= swings)
            return Vec4(0);
        return end * (path == Path::Punch ? Vec4(PunchPeak(swing, swings, elasticity)) : ShakePeak(swing, swings));
    };
    const int swing = int(progress * swings);
    return glm::mix(peak(swing), peak(swing + 1), Eased(Ease::InOutSine, progress * swings - swing));
}

} // namespace qb
