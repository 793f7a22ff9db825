#pragma once

#include "engine/reactive/Step.h"

namespace qb {

// Holds a routine from Reset until someone calls Action:
//     follower.onEnd = [this] { arrival.Action(); };
//     arrival.Reset();
//     co_await arrival.Wait();
class WaitForAction {
public:
    void Reset() { stop = false; }
    void Action() { stop = true; }
    bool keepWaiting() const { return !stop; }

    // It must outlive the routine, as a member of the routine's owner does.
    Routine Wait() const
    {
        return WaitUntil([this] { return stop; });
    }

private:
    bool stop = false;
};

} // namespace qb
