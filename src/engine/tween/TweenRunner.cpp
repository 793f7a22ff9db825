/*
 * Starts, steps and recycles the nodes behind tween handles. Start takes a free slot and stamps
 * its node with a new serial, which Find compares with the handle's, so a handle to a reused slot
 * finds nothing. Step advances the roots first and recycles the ended nodes afterwards, since
 * callbacks run during the visit.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace qb {

TweenRunner::TweenRunner()
{
    Engine::Get().On(Phase::Tweens).Subscribe(scope, [this] { Step(); });
}

// Growing a deque at its end leaves its elements in place, so the pointers in `running` and
// between nodes stay valid.
void TweenRunner::Grow()
{
    constexpr size_t fewestNodes = 64;
    const size_t known = nodes.size();
    nodes.resize(std::max(2 * known, fewestNodes));
    running.reserve(nodes.size());
    freeSlots.reserve(nodes.size());
    for (size_t slot = nodes.size(); slot > known; --slot)
        freeSlots.push_back(static_cast<std::uint32_t>(slot - 1));
}

TweenNode& TweenRunner::Start(Token owner)
{
    if (freeSlots.empty())
        Grow();
    TweenNode& node = nodes[freeSlots.back()];
    node.slot = freeSlots.back();
    freeSlots.pop_back();
    node.serial = ++lastSerial;
    node.owner = owner;
    running.push_back(&node);
    return node;
}

TweenNode* TweenRunner::Find(Tween tween)
{
    if (tween.serial == 0 || tween.slot >= nodes.size())
        return nullptr;
    TweenNode& node = nodes[tween.slot];
    return node.serial == tween.serial && node.IsAlive() ? &node : nullptr;
}

Tween TweenRunner::HandleOf(const TweenNode& node)
{
    Tween tween;
    tween.slot = node.slot;
    tween.serial = node.serial;
    return tween;
}

void TweenRunner::KillAllOf(Token owner)
{
    // Both limits are read before the first kill, so a tween that an onKill callback starts, in a
    // new or a free slot, is passed over.
    for (size_t i = 0, count = nodes.size(), newest = lastSerial; i < count; ++i)
        if (nodes[i].serial <= newest && nodes[i].IsAlive() &&
            (nodes[i].owner == owner || nodes[i].secondOwner == owner))
            nodes[i].Kill();
}

void TweenRunner::Step()
{
    const double seconds = Time::Delta();
    ForEachRoot([&](TweenNode& node) { node.Advance(seconds); });

    // From here on a sequence answers for the nodes that it has adopted.
    std::erase_if(running, [](const TweenNode* node) { return node->adopted; });
    size_t kept = 0;
    for (size_t i = 0; i < running.size(); ++i) {
        if (running[i]->IsAlive())
            running[kept++] = running[i];
        else
            Recycle(*running[i]);
    }
    running.resize(kept);
}

void TweenRunner::Recycle(TweenNode& node)
{
    // The next sibling is read first, because recycling the child clears its links.
    for (TweenNode* child = node.firstChild; child;)
        Recycle(*std::exchange(child, child->nextSibling));
    const std::uint32_t slot = node.slot;
    // This also puts the serial back to 0, which Find rejects.
    node = {};
    freeSlots.push_back(slot);
}

} // namespace qb
