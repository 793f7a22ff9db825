#pragma once

#include "engine/tween/TweenNode.h"

#include <deque>

namespace qb {

// Holds every tween and steps them once a frame, in the order in which they were started. Nodes are recycled, and
// only between steps, so a callback can kill anything without pulling a node from under its caller.
class TweenRunner {
public:
    TweenRunner();

    TweenNode& Start(Token owner);
    // Null for a handle whose tween is over.
    TweenNode* Find(Tween tween);
    static Tween HandleOf(const TweenNode& node);

    void KillAllOf(Token owner);

    // Visits the running tweens that are in no sequence, except for those started during the visit.
    template <class Visit>
    void ForEachRoot(Visit visit)
    {
        for (size_t i = 0, count = running.size(); i < count; ++i)
            if (!running[i]->adopted && running[i]->IsAlive())
                visit(*running[i]);
    }

private:
    void Grow();
    void Step();
    void Recycle(TweenNode& node);

    std::deque<TweenNode> nodes;
    std::vector<TweenNode*> running;
    std::vector<std::uint32_t> freeSlots;
    std::uint64_t lastSerial = 0;
    Scope scope;
};

} // namespace qb
