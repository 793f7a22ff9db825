/*
 * Lets loading pass its network step: Ping starts a short timer, which sets a flag shared by the
 * whole process, and waits for that flag.
 */
#include "services/NetManager.h"

#include "engine/core/Global.h"
#include "engine/reactive/Timer.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/StartupEvents.h"

namespace qb {

namespace {

constexpr double checkSeconds = 0.1;

struct Probe {
    Event<NetStatus> result;
    Reactive<bool> isSuccess;
    Scope scope;
};

} // namespace

Step<int> NetManager::Ping()
{
    DataAnalysis::TraceEvent(analytics::LoadingStep{.load_step = "CheckNet"});
    CheckNet();
    co_await WaitUntil([] { return IsSuccess().Get(); });
    co_return 1;
}

void NetManager::CheckNet()
{
    Probe& probe = Global<Probe>();
    // Nothing here lowers the flag again, so a second timer merely sets it to true once more.
    Timer::After(probe.scope, checkSeconds, [&probe] { probe.isSuccess.Set(true); });
}

Event<NetStatus>& NetManager::NetEvent()
{
    return Global<Probe>().result;
}

const Reactive<bool>& NetManager::IsSuccess()
{
    return Global<Probe>().isSuccess;
}

} // namespace qb
