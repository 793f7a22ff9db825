/*
 * Holds loading until consent is found or given. Check starts a lookup in the device's preferences
 * and waits for a shared flag: a stored key sets it, and otherwise it waits for Allow.
 * LicensedEvent reports only the lookup, so Allow itself raises nothing on it.
 */
#include "services/PrivacyPolicyManager.h"

#include "engine/core/Global.h"
#include "engine/reactive/Timer.h"
#include "engine/storage/Preferences.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/StartupEvents.h"

namespace qb {

namespace {

constexpr double secondsAfterAccepting = 0.1;

struct Consent {
    Event<PrivacyPolicyStatus> licensed;
    Reactive<bool> isSuccess;
    Scope scope;
};

} // namespace

Step<int> PrivacyPolicyManager::Check()
{
    DataAnalysis::TraceEvent(analytics::LoadingStep{.load_step = "PrivacyPolicy"});
    CheckPrivacyPolicy();
    co_await WaitUntil([] { return IsSuccess().Get(); });
    co_return 1;
}

void PrivacyPolicyManager::CheckPrivacyPolicy()
{
    Consent& consent = Global<Consent>();
    Timer::NextFrame(consent.scope, [&consent] {
        // Whatever value is stored counts, as only the key's presence is tested.
        const bool isGiven = Preferences::HasKey(preferenceKey);
        // The flag is set before the event, so a listener of LicensedEvent already reads the right
        // value from IsSuccess.
        consent.isSuccess.Set(isGiven);
        consent.licensed.Raise(isGiven ? PrivacyPolicyStatus::Allow : PrivacyPolicyStatus::Reject);
    });
}

void PrivacyPolicyManager::Allow()
{
    Preferences::SetString(preferenceKey, "Allow");
    Consent& consent = Global<Consent>();
    Timer::After(consent.scope, secondsAfterAccepting, [&consent] { consent.isSuccess.Set(true); });
}

Event<PrivacyPolicyStatus>& PrivacyPolicyManager::LicensedEvent()
{
    return Global<Consent>().licensed;
}

const Reactive<bool>& PrivacyPolicyManager::IsSuccess()
{
    return Global<Consent>().isSuccess;
}

} // namespace qb
