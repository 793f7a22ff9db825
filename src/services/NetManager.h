#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/reactive/Step.h"

namespace qb {

enum class NetStatus { Success, Failed };

// The network step of the loading chain. It sends nothing and always passes: a missing network shows itself in the
// steps that need one, and each of them has its own notice or fallback.
class NetManager {
public:
    // Gives 1 after a moment the first time, and at once from then on.
    static Step<int> Ping();
    static void CheckNet();

    // Where a probe would tell the loading screen of its result.
    static Event<NetStatus>& NetEvent();
    static const Reactive<bool>& IsSuccess();
};

} // namespace qb
