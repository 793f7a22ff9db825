/*
 * Sends analytics through the device's one module: user properties from VLThinkingGame, events on
 * the Google channel from VLGoogleAnalytics and attribution tokens from VLAdjust. Without that
 * module nothing is sent, and GetDistinctId returns an empty string. An empty event name, token or
 * set of user properties is logged and dropped before the device is looked up.
 */
#include "services/sdk/VLAnalytics.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "services/sdk/VLCallbackQueue.h"
#include "services/sdk/VLDevice.h"
#include "services/sdk/VLSdkUtils.h"

namespace qb {
inline namespace velmora {

namespace {

void ReportGraphics()
{
    auto* device = DeviceModule(&VLDevice::Analytics);
    if (!device)
        return;
    const VLAnalyticsWrapper::Graphics graphics = device->GetGraphics();
    const Json properties = Json::Object{
        {"vl__graphics_shader_level", graphics.shaderLevel},
        {"vl__graphics_device_type", graphics.deviceType},
        {"vl__graphics_device_version", graphics.version},
        {"vl__graphics_supports_etc2", graphics.supportsEtc2},
        {"vl__graphics_supports_astc", graphics.supportsAstc},
        {"vl__graphics_supports_ray_tracing", graphics.supportsRayTracing},
    };
    // All six go out in one USER_SET call, by way of the device itself and not
    // VLThinkingGame::UserSet.
    device->UserSet(VLUserTraceType::USER_SET, properties.Dump());
}

} // namespace

VLThinkingGame::VLThinkingGame()
{
    // Leaves the moment to the callback queue; the device is looked up only when the report runs.
    // Each construction posts one report.
    Global<VLCallbackQueue>().Post(ReportGraphics);
}

void VLThinkingGame::UserSet(VLUserTraceType type, std::string_view paramsJson)
{
    if (paramsJson.empty())
        return Log::Error(" `paramsJson` must not be empty.");
    if (auto* device = DeviceModule(&VLDevice::Analytics))
        device->UserSet(type, paramsJson);
}

std::string VLThinkingGame::GetDistinctId()
{
    auto* device = DeviceModule(&VLDevice::Analytics);
    return device ? device->GetDistinctId() : "";
}

void VLGoogleAnalytics::trackEvent(std::string_view eventName, std::string_view paramsJson)
{
    if (eventName.empty())
        return Log::Error("trackEvent `eventName` must not be empty.");
    // An empty `paramsJson` is passed on as it is; only the name is required.
    if (auto* device = DeviceModule(&VLDevice::Analytics))
        device->TraceData(eventName, paramsJson, VLDataChannelType::GOOGLE_ANALYTICS);
}

void VLAdjust::trackEvent(std::string_view eventToken)
{
    // Only a warning: the attribution table need not have a token for every line that a player can reach.
    if (eventToken.empty())
        return Log::Warning("trackEvent `eventToken` must not be empty.");
    VLSdkUtils::Debug(fmt::format("trackEvent {}", eventToken));
    if (auto* device = DeviceModule(&VLDevice::Analytics))
        device->TrackAttribution(eventToken);
}

} // namespace velmora
} // namespace qb
