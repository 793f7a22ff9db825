/*
 * Runs rewarded videos on two ad units and gives the outcome of a show to the caller's callbacks.
 * A show goes to the SDK with the unit in ReadyId, and the SDK answers with JSON messages that
 * OnAdvertisingCommon hands on by name. The handlers answer the caller, move ReadyId to the other
 * unit and reload. An empty ReadyId means that no video is ready, and the show number keeps a late
 * timer from touching a newer show. The first loads start from a message too, so the delegate must
 * be set early.
 */
#include "services/MediationAds.h"

#include "core/data/DataManager.h"
#include "core/foundation/Settings.h"
#include "core/foundation/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/reactive/Timer.h"
#include "services/analytics/AdEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {
namespace {

constexpr VLAdvertisingType adType = VLAdvertisingType::VLMax;
constexpr VLAdvertisingDuty adDuty = VLAdvertisingDuty::RewardAd;

// Some networks report the reward only after the close.
constexpr double lateRewardSeconds = 0.5;
constexpr double fillCheckSeconds = 0.3;
constexpr int refusalsBeforeRestart = 3;

void Load(const std::string& unit)
{
    VLAdvertising::Instance().LoadAd(adType, adDuty, unit);
}

// The counts are matched exactly, so a milestone is sent as the total reaches it: a sixth view
// sends nothing.
void TraceMilestone(int views)
{
    constexpr int firstView = 101, twentyViews = 102, tenViews = 103;
    if (views == 1) {
        DataAnalysis::AdjustEvent(firstView);
    } else if (views == 5) {
        DataAnalysis::TraceEvent(analytics::View5Times{});
    } else if (views == 10) {
        DataAnalysis::AdjustEvent(tenViews);
        DataAnalysis::TraceEvent(analytics::View10Times{});
    } else if (views == 20) {
        DataAnalysis::AdjustEvent(twentyViews);
        DataAnalysis::TraceEvent(analytics::View20Times{});
    }
}

} // namespace

MediationAds::MediationAds() : Adunitids{Settings::Get().firstAdUnit, Settings::Get().secondAdUnit} {}

void MediationAds::InitInternationalAds()
{
    ShowErrorCount = 0;
    VLAdvertising::Instance().SetDelegate(this);
    InitLogTs = TimeHelper::GetTimestampOfs();
    IsInitLog = true;
}

void MediationAds::ShowInternationalAds(AdEvent onSuccess, AdEvent onFailure)
{
    if (adsIsReady())
        return WaitForInternationalAds(std::move(onSuccess), std::move(onFailure));
    if (onFailure)
        onFailure("READY_FAILED");
    // The first two refusals only answer the caller; the third sets the delegate again, returns
    // the count to 0 and has listeners look once more.
    if (++ShowErrorCount >= refusalsBeforeRestart) {
        InitInternationalAds();
        OnAdReadyEvent.Raise();
    }
}

void MediationAds::WaitForInternationalAds(AdEvent onSuccess, AdEvent onFailure)
{
    // The number, the callbacks and IsPlaying are set before ShowAd, so that a result arriving
    // during that call finds them in place.
    ++show;
    IsReward = false;
    OnRewardEvent = std::move(onSuccess);
    OnAdClosedEvent = std::move(onFailure);
    IsPlaying.Set(true);
    VLAdvertising::Instance().ShowAd(adType, adDuty, ReadyId);
}

void MediationAds::StopShowAd()
{
    OnRewardEvent = OnAdClosedEvent = nullptr;
    IsPlaying.Set(false);
}

void MediationAds::OnAdvertisingCommon(const std::string& result)
{
    Json message;
    try {
        message = Json::Parse(result);
    } catch (const JsonError& error) {
        return Log::Warning("An advertising callback was ignored: {}", error.what());
    }
    const std::string name = message["callback_function_name"].StringOr("");
    const std::string unit = message["adunitId"].StringOr("");
    if (name == "onAdvertisingInited") {
        for (const std::string& each : Adunitids)
            Load(each);
    } else if (name == "onAdLoaded") {
        OnLoaded(unit);
    } else if (name == "onAdShown") {
        Log::Info("A video is showing");
    } else if (name == "onRewarded") {
        Log::Info("A video rewards {} {}", message["amount"].StringOr(""), message["name"].StringOr(""));
        OnRewarded();
    } else if (name == "onAdClosed") {
        OnClosed(unit);
    } else if (name == "onAdFailedToShow") {
        OnFailedToShow(unit);
    } else if (name == "onAdFailedToLoad") {
        FallBackFrom(unit);
        DataAnalysis::TraceEvent(analytics::ADLoadingFail{.delay_m = 10});
    }
}

void MediationAds::OnLoaded(const std::string& unit)
{
    // A unit that is already ready keeps its place; the second one to load is found through
    // HasAdLoaded when the first closes.
    if (!adsIsReady())
        ReadyId = unit;
    isLoading = false;
    OnAdReadyEvent.Raise();
    if (std::exchange(IsInitLog, false)) {
        const int seconds = static_cast<int>(TimeHelper::GetTimestampOfs() - InitLogTs);
        DataAnalysis::TraceEvent(analytics::ADLoadingSuccess{.delay_s = seconds});
    }
}

void MediationAds::OnRewarded()
{
    IsReward = true;
    // Once rewarded, the close must not report a failure. Emptying OnRewardEvent before the call
    // lets the callback begin another show without losing that show's callbacks.
    OnAdClosedEvent = nullptr;
    Answer(std::exchange(OnRewardEvent, nullptr), "OK");
    OnAdRecorder();
}

void MediationAds::OnClosed(const std::string& unit)
{
    if (VLAdvertising::Instance().HasAdLoaded(adType, adDuty, OtherUnit(unit)))
        ReadyId = OtherUnit(unit);
    else
        FallBackFrom(unit);

    // If show 4 closes and show 5 begins within the half second, the numbers differ and the
    // callbacks of show 5 are left alone; the closed unit is reloaded either way. After a reward
    // the close callback is already empty, so nothing is told twice.
    Timer::After(scope, lateRewardSeconds, [this, unit, closedShow = show] {
        if (closedShow == show) {
            OnRewardEvent = nullptr;
            Answer(std::exchange(OnAdClosedEvent, nullptr), "CLOSE");
        }
        Load(unit);
    });
    AdShowLogID.Dispose();
    AdShowLogID = Timer::After(scope, fillCheckSeconds, [this] {
        if (isLoading)
            DataAnalysis::TraceEvent(analytics::ADFillFail{.ad_count = AdShowAcc});
    });
}

void MediationAds::OnFailedToShow(const std::string& unit)
{
    OnRewardEvent = nullptr;
    Answer(OnAdClosedEvent, "error");
    OnAdRecorder();
    FallBackFrom(unit);
}

void MediationAds::FallBackFrom(const std::string& unit)
{
    // ShowVideo now refuses until a load succeeds. A failed load of one unit tries the other, so
    // repeated failures alternate between the two.
    ReadyId.clear();
    Load(OtherUnit(unit));
}

// The callback is a copy, as it may well stop the show or begin the next.
void MediationAds::Answer(AdEvent callback, const std::string& info)
{
    // The callback may begin the next show, which raises the number; IsPlaying then belongs to
    // that show and must stay true.
    const int answered = show;
    if (callback)
        Guard("a video's result", [&] { callback(info); });
    if (answered == show)
        IsPlaying.Set(false);
}

void MediationAds::OnAdRecorder()
{
    ++AdShowAcc;
    if (const auto& record = DataManager::Instance().mainUserData)
        TraceMilestone(++record->ad_count);
}

} // namespace qb
