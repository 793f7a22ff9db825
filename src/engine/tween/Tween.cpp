/*
 * Turns calls on tween handles into changes of the nodes that the shared TweenRunner keeps. A
 * handle is looked up anew for each call, and if no node is found the call does nothing. A
 * sequence is itself a tween, whose node adopts others at given times; its duration and
 * lastAppendedAt decide where Append and Join place them.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenRunner.h"

namespace qb {
namespace {

TweenRunner& Runner()
{
    return Global<TweenRunner>();
}

// Returns the handle in its own type, so that a chain begun on a Sequence can go on with Append or
// Join.
template <class Handle, class Change>
Handle Changed(Handle tween, Change change)
{
    if (TweenNode* node = Runner().Find(tween))
        change(*node);
    return tween;
}

void Adopt(TweenNode& sequence, double at, Tween tween)
{
    if (TweenNode* child = Runner().Find(tween))
        sequence.Adopt(*child, at);
}

// A tween given nothing but a completion callback, under the sequence's owner. It must then be
// adopted to get its place in time.
Tween Moment(const TweenNode& sequence, InlineFunction<void()> callback)
{
    TweenNode& node = Runner().Start(sequence.owner);
    node.onComplete = std::move(callback);
    return TweenRunner::HandleOf(node);
}

} // namespace

Tween Tween::WithEase(Ease ease) const
{
    return Changed(*this, [&](TweenNode& node) { node.ease = ease; });
}

Tween Tween::Delay(float seconds) const
{
    return Changed(*this, [&](TweenNode& node) { node.delay = seconds; });
}

Tween Tween::Loop(int passes) const
{
    // -1 repeats forever, 0 becomes a single pass and 3 stays 3.
    return Changed(*this, [&](TweenNode& node) { node.passes = passes < 0 ? forever : std::max(passes, 1); });
}

Tween Tween::Yoyo(int passes) const
{
    return Changed(Loop(passes), [](TweenNode& node) { node.yoyo = true; });
}

Tween Tween::Relative() const
{
    return Changed(*this, [](TweenNode& node) { node.relative = true; });
}

Tween Tween::OwnedBy(const Scope& owner) const
{
    // There is one such slot, so a second call replaces the owner given by the first. The
    // callbacks below are replaced in the same way.
    return Changed(*this, [&](TweenNode& node) { node.secondOwner = owner.GetToken(); });
}

Tween Tween::OnComplete(InlineFunction<void()> callback) const
{
    return Changed(*this, [&](TweenNode& node) { node.onComplete = std::move(callback); });
}

Tween Tween::OnKill(InlineFunction<void()> callback) const
{
    return Changed(*this, [&](TweenNode& node) { node.onKill = std::move(callback); });
}

bool Tween::IsActive() const
{
    // FindGlobal may give null, so asking about a tween needs no runner. Kill and Complete ask
    // this first, and call Runner() only when there is one.
    TweenRunner* runner = FindGlobal<TweenRunner>();
    return runner && runner->Find(*this);
}

void Tween::Kill() const
{
    if (IsActive())
        Runner().Find(*this)->Kill();
}

void Tween::Complete() const
{
    if (IsActive())
        Runner().Find(*this)->Complete();
}

Sequence::Sequence(const Scope& owner) : Tween(TweenRunner::HandleOf(Runner().Start(owner.GetToken()))) {}

Sequence Sequence::Append(Tween tween) const
{
    return Changed(*this, [&](TweenNode& node) {
        // The old end is noted before the tween is adopted there, so that a following Join starts
        // together with it.
        node.lastAppendedAt = node.duration;
        Adopt(node, node.duration, tween);
    });
}

Sequence Sequence::Join(Tween tween) const
{
    return Changed(*this, [&](TweenNode& node) { Adopt(node, node.lastAppendedAt, tween); });
}

Sequence Sequence::Insert(float at, Tween tween) const
{
    // lastAppendedAt is left alone, so a later Join still goes by the last append.
    return Changed(*this, [&](TweenNode& node) { Adopt(node, at, tween); });
}

Sequence Sequence::AppendInterval(float seconds) const
{
    return Changed(*this, [&](TweenNode& node) {
        // With a duration of 2, an interval of 0.5 moves the end to 2.5 but notes 2, so a Join
        // right after it starts with the interval, not behind it.
        node.lastAppendedAt = node.duration;
        node.duration += seconds;
    });
}

Sequence Sequence::AppendCallback(InlineFunction<void()> callback) const
{
    // Goes through Append, so a later Join starts at the callback's moment.
    return Changed(*this, [&](TweenNode& node) { Append(Moment(node, std::move(callback))); });
}

Sequence Sequence::InsertCallback(float at, InlineFunction<void()> callback) const
{
    return Changed(*this, [&](TweenNode& node) { Insert(at, Moment(node, std::move(callback))); });
}

void tween::CompleteAll()
{
    Runner().ForEachRoot([](TweenNode& node) { node.Complete(); });
}

// Goes by the scope's token, the same that OwnedBy and the Sequence constructor give to nodes.
void tween::KillAllOf(const Scope& owner)
{
    Runner().KillAllOf(owner.GetToken());
}

} // namespace qb
