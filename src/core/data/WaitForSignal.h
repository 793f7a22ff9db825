#pragma once

#include "engine/reactive/Step.h"

namespace qb {

// Holds up a routine until someone raises it: `co_await signal.Wait();`. The routine goes on at its next check, not
// inside Raise. Copies share one signal, so a callback can keep its own.
class WaitForSignal {
public:
    void Raise() const { *raised = true; }
    void Reset() const { *raised = false; }
    bool keepWaiting() const { return !*raised; }

    Routine Wait() const
    {
        return WaitUntil([raised = raised] { return *raised; });
    }

private:
    std::shared_ptr<bool> raised = std::make_shared<bool>(false);
};

} // namespace qb
