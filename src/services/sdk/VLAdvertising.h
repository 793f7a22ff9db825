#pragma once

#include "services/sdk/VLCallbackQueue.h"
#include "services/sdk/VLTypes.h"

#include <string>

namespace qb {
inline namespace velmora {

// The SDK's module for rewarded videos.
class VLAdvertising : public Singleton<VLAdvertising> {
public:
    class IVLAdvertisingCallback {
    public:
        virtual ~IVLAdvertisingCallback() = default;
        // `result` is a JSON object. Its "callback_function_name" is "onAdvertisingInited", "onAdLoaded", "onAdShown",
        // "onAdClosed", "onAdFailedToShow", "onAdFailedToLoad" or "onRewarded"; "adunitId" is the unit concerned, and
        // a reward comes with "amount" and "name".
        virtual void OnAdvertisingCommon(const std::string& result) = 0;
    };

    // Unlike the other modules, this one keeps its first delegate.
    VLAdvertising& SetDelegate(IVLAdvertisingCallback* sdkDelegate);
    void Install();
    void LoadAd(VLAdvertisingType type, VLAdvertisingDuty duty, const std::string& adunitId);
    void ShowAd(VLAdvertisingType type, VLAdvertisingDuty duty, const std::string& adunitId);
    bool HasAdLoaded(VLAdvertisingType type, VLAdvertisingDuty duty, const std::string& adunitId);

private:
    friend Singleton;
    VLAdvertising() = default;

    void AnswerUnavailable(const char* callbackName, const std::string& adunitId);

    VLForwarder<IVLAdvertisingCallback>& game = Global<VLForwarder<IVLAdvertisingCallback>>();
};

// The device side of `VLAdvertising`.
class VLAdvertisingWrapper {
public:
    virtual ~VLAdvertisingWrapper() = default;
    virtual void Install() = 0;
    virtual void LoadAd(VLAdvertisingType type, VLAdvertisingDuty duty, const std::string& adunitId) = 0;
    virtual void ShowAd(VLAdvertisingType type, VLAdvertisingDuty duty, const std::string& adunitId) = 0;
    virtual bool HasAdLoaded(VLAdvertisingType type, VLAdvertisingDuty duty, const std::string& adunitId) = 0;
};

} // namespace velmora
} // namespace qb
