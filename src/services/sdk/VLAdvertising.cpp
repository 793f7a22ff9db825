/*
 * Passes rewarded-video calls on to the device's module, whose absence is answered with a failure
 * message for loading and showing. Install then does nothing, and HasAdLoaded returns false. Those
 * failure messages reach the game through the forwarder as JSON text, whose callback name tells
 * them apart.
 */
#include "services/sdk/VLAdvertising.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "services/sdk/VLDevice.h"
#include "services/sdk/VLRecords.h"

namespace qb {
inline namespace velmora {

VLAdvertising& VLAdvertising::SetDelegate(IVLAdvertisingCallback* sdkDelegate)
{
    // A second delegate is refused with a warning and the first stays in place; the chained call
    // goes on either way.
    if (!sdkDelegate)
        Log::Error(" `sdkDelegate` must not be null.");
    else if (game.HasDelegate())
        Log::Warning(" Delegate has already been set.");
    else
        game.SetDelegate(sdkDelegate);
    return *this;
}

void VLAdvertising::Install()
{
    if (auto* device = DeviceModule(&VLDevice::Advertising))
        device->Install();
}

void VLAdvertising::LoadAd(VLAdvertisingType type, VLAdvertisingDuty duty, const std::string& adunitId)
{
    if (auto* device = DeviceModule(&VLDevice::Advertising))
        device->LoadAd(type, duty, adunitId);
    else
        AnswerUnavailable("onAdFailedToLoad", adunitId);
}

void VLAdvertising::ShowAd(VLAdvertisingType type, VLAdvertisingDuty duty, const std::string& adunitId)
{
    if (auto* device = DeviceModule(&VLDevice::Advertising))
        device->ShowAd(type, duty, adunitId);
    else
        AnswerUnavailable("onAdFailedToShow", adunitId);
}

bool VLAdvertising::HasAdLoaded(VLAdvertisingType type, VLAdvertisingDuty duty, const std::string& adunitId)
{
    auto* device = DeviceModule(&VLDevice::Advertising);
    return device && device->HasAdLoaded(type, duty, adunitId);
}

void VLAdvertising::AnswerUnavailable(const char* callbackName, const std::string& adunitId)
{
    // The error is itself JSON text inside the JSON object, so the receiver has to parse it
    // separately.
    const Json result = Json::Object{
        {"callback_function_name", callbackName},
        {"adunitId", adunitId},
        {"error", VLError::Unavailable().ToJsonString()},
    };
    game.Send(&IVLAdvertisingCallback::OnAdvertisingCommon, result.Dump());
}

} // namespace velmora
} // namespace qb
