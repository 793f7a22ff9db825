/*
 * Walks through the consent steps one answer at a time: region, then SDK setup, then the form.
 * Each callback clears the waiting scope before it subscribes to the next answer, so only one step
 * is listening at once. An error in the first two steps ends the walk.
 */
#include "services/ConsentForm.h"

#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "services/YarrowinSDKBehaviour.h"
#include "services/sdk/VLUMP.h"

namespace qb {

namespace {

constexpr int maxRetries = 3;
constexpr double retrySeconds = 2;

bool RequiresForm(const VLValues& region)
{
    // A region answer without this key counts as one that needs no form.
    const auto found = region.find("cmp_region");
    return found != region.end() && found->second == VLValues::mapped_type(std::int64_t{1});
}

} // namespace

void ConsentForm::Begin()
{
    const OnFetchRegionInfoDelegate handler = std::bind_front(&ConsentForm::FetchRegionInfoCallback, this);
    // Subscribing comes before the request, so that an answer given at once is not missed. The
    // later steps keep the same order.
    VLSdkUtils::FetchRegionInfoDelegate().Subscribe(waiting, handler);
    VLSdkUtils::FetchRegionInfo();
}

void ConsentForm::FetchRegionInfoCallback(const VLValues& regionInfo, const VLOptionalError& error)
{
    // Has to come before the next subscription, which uses the same scope and would otherwise be
    // dropped with the old one.
    waiting.Clear();
    if (error)
        return Log::Warning("VLUMP FetchRegionInfoCallback error:{}", error->ToJsonString());
    if (!RequiresForm(regionInfo))
        return;
    VLUMP::Instance().OnUMPInitializeDelegate.Subscribe(waiting, std::bind_front(&ConsentForm::OnUMPInitialize, this));
    VLUMP::Instance().Install();
}

void ConsentForm::OnUMPInitialize(const VLOptionalError& error)
{
    waiting.Clear();
    if (error)
        return Log::Warning("VLUMP OnUMPInitialize error:{}", error->ToJsonString());
    VLUMP& form = VLUMP::Instance();
    form.OnLoadAndPresentUMPFormIfRequiredDelegate.Subscribe(waiting,
                                                             std::bind_front(&ConsentForm::OnFormAnswer, this));
    form.LoadAndPresentUMPFormIfRequired();
}

void ConsentForm::OnFormAnswer(const VLOptionalError& err)
{
    const bool wasNotReady = err && err->GetErrorCode() == VLUMP::formNotReadyCode;
    if (wasNotReady && retries < maxRetries) {
        // The increment inside this log call is what limits the retries, so the line cannot simply
        // be removed. After the first attempt, three more follow at two-second intervals; a fourth
        // not-ready answer gives up.
        Log::Info("VLUMP DisplayUMPForm retry attempt {}", ++retries);
        Timer::After(waiting, retrySeconds, [] { VLUMP::Instance().DisplayUMPForm(); });
        return;
    }
    // Any outcome other than not-ready sets the flag, another error included.
    if (wasNotReady)
        Log::Warning("VLUMP DisplayUMPForm max retries reached.");
    else
        YarrowinSDKBehaviour::Instance().isCmpDisplay = true;
    waiting.Clear();
    Log::Info("VLUMP OnDisplayUMPFormDelegate:{}", ToJsonString(err));
}

} // namespace qb
