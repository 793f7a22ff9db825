/*
 * Gives the game the device's log, language, country, texts, region and tracking permission. The
 * delegate and the region event live in `Global` objects: permission answers go to the delegate,
 * region answers to the event's subscribers. Without a utilities module, texts come back empty and
 * both requests still get an answer.
 */
#include "services/sdk/VLSdkUtils.h"

#include "engine/core/Log.h"
#include "services/sdk/VLDevice.h"
#include "services/sdk/VLSdk.h"

namespace qb {
inline namespace velmora {

namespace {

using UtilForwarder = VLForwarder<VLSdkUtils::IUtilDelegate>;

// A type of its own gives this event its own `Global` object, apart from any other event with the
// same arguments.
struct RegionInfoEvent : Event<VLValues, VLOptionalError> {};

bool IsLogging()
{
    // With a core module, logging is off just when `production` is true and `debugLog` is false; a
    // sandbox build logs whatever `debugLog` says. Without a core module nothing is logged.
    const auto* core = DeviceModule(&VLDevice::Core);
    return core && (!core->GetSettings().production || core->GetSettings().debugLog);
}

} // namespace

void VLSdkUtils::Log(VLLogType type, std::string_view tag, std::string_view msg)
{
    if (auto* device = DeviceModule(&VLDevice::Utils); device && IsLogging())
        device->Log(type, tag, msg);
}

std::string VLSdkUtils::GetLanguage()
{
    auto* device = DeviceModule(&VLDevice::Utils);
    return device ? device->GetLanguage() : "";
}

std::string VLSdkUtils::GetCountry()
{
    auto* device = DeviceModule(&VLDevice::Utils);
    return device ? device->GetCountry() : "";
}

std::string VLSdkUtils::GetStringResource(std::string_view key)
{
    if (key.empty()) {
        // The `qb::` is needed because plain `Log` here would name this class's own method.
        qb::Log::Error("GetStringResource key is null");
        return "";
    }
    auto* device = DeviceModule(&VLDevice::Utils);
    return device ? device->GetStringResource(key) : "";
}

void VLSdkUtils::FetchRegionInfo()
{
    Debug("FetchRegionInfo");
    // Both branches answer through this one reply, which posts to the callback queue. Subscribers
    // therefore hear even an immediate `Unavailable()` on the main thread in a later frame.
    const auto reply = ReplyTo(FetchRegionInfoDelegate());
    if (auto* device = DeviceModule(&VLDevice::Utils))
        device->FetchRegionInfo(reply);
    else
        reply({}, VLError::Unavailable());
}

Event<VLValues, VLOptionalError>& VLSdkUtils::FetchRegionInfoDelegate()
{
    return Global<RegionInfoEvent>();
}

void VLSdkUtils::SetUtilDelegate(IUtilDelegate* utilDelegate)
{
    Global<UtilForwarder>().SetDelegate(utilDelegate);
}

void VLSdkUtils::RequestIDFATrackingAuthorization()
{
    if (auto* device = DeviceModule(&VLDevice::Utils))
        device->RequestIDFATrackingAuthorization();
    else
        Global<UtilForwarder>().Send(&IUtilDelegate::OnRequestIDFATrackingAuthorization,
                                     VLIDFAAuthorizationStatus::Unkown);
}

} // namespace velmora
} // namespace qb
