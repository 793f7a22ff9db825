#pragma once

#include "engine/reactive/Reactive.h"
#include "services/sdk/VLAdvertising.h"

#include <array>

namespace qb {

// The game's one source of rewarded videos. It keeps two ad units loaded and shows them in turn, so that one is ready
// while the other reloads, and it counts the views in the record. Offers use it through VideoGate.
class MediationAds : public Singleton<MediationAds>, public VLAdvertising::IVLAdvertisingCallback {
public:
    // Success is told "OK". Failure is told "CLOSE" (left without a reward), "error" (it would not play; a "CLOSE" may
    // follow) or "READY_FAILED" (there was none).
    using AdEvent = std::function<void(const std::string& info)>;

    // Must have run before the SDK's advertising module is installed.
    void InitInternationalAds();

    bool adsIsReady() const { return !ReadyId.empty(); }
    // Until the first video has loaded.
    bool IsLoading() const { return isLoading; }

    // Either callback may be empty.
    void ShowVideo(AdEvent onSuccess, AdEvent onFailure)
    {
        ShowInternationalAds(std::move(onSuccess), std::move(onFailure));
    }
    // The same without asking whether one is ready.
    void WaitForVideo(AdEvent onSuccess, AdEvent onFailure)
    {
        WaitForInternationalAds(std::move(onSuccess), std::move(onFailure));
    }
    // The result of the show in progress will reach nobody.
    void StopShowAd();
    // The units reload by themselves, so these have nothing to do; a panel that waits for a video and the SDK's login
    // call them all the same.
    void CreateRewardVideo() {}
    void SetUserId() {}

    void OnAdvertisingCommon(const std::string& result) override;

    // From the start of a show until its result.
    Reactive<bool> IsPlaying;
    // The show in progress has been rewarded.
    bool IsReward = false;
    // It is worth testing `adsIsReady` again.
    Event<> OnAdReadyEvent;

private:
    friend Singleton;
    MediationAds();

    void ShowInternationalAds(AdEvent onSuccess, AdEvent onFailure);
    void WaitForInternationalAds(AdEvent onSuccess, AdEvent onFailure);
    const std::string& OtherUnit(const std::string& unit) const { return Adunitids[unit == Adunitids[0] ? 1 : 0]; }
    void OnLoaded(const std::string& unit);
    void OnRewarded();
    void OnClosed(const std::string& unit);
    void OnFailedToShow(const std::string& unit);
    void FallBackFrom(const std::string& unit);
    void Answer(AdEvent callback, const std::string& info);
    void OnAdRecorder();

    std::array<std::string, 2> Adunitids;
    std::string ReadyId;
    bool isLoading = true;

    // The show in progress, and its number, by which a late timer knows that another has begun.
    AdEvent OnRewardEvent;
    AdEvent OnAdClosedEvent;
    int show = 0;

    int ShowErrorCount = 0;
    int AdShowAcc = 0;
    bool IsInitLog = false;
    std::int64_t InitLogTs = 0;
    Subscription AdShowLogID;
    Scope scope;
};

} // namespace qb
