#include "local/sdk/LocalAnalytics.h"

#include "engine/json/Json.h"
#include "local/sdk/StoredId.h"

#include <array>

namespace qb::local {

// Parameters that are not JSON are kept as a text, so that the sender never fails and the line still parses.
const Json& LocalAnalytics::Parameters(std::string_view paramsJson)
{
    try {
        return reader.Read(paramsJson);
    } catch (const JsonError&) {
        text = paramsJson;
        return text;
    }
}

void LocalAnalytics::TraceData(std::string_view eventName, std::string_view paramsJson, int)
{
    file.Write(eventName, Parameters(paramsJson));
}

void LocalAnalytics::UserSet(VLUserTraceType type, std::string_view paramsJson)
{
    constexpr std::array<std::string_view, 3> events = {"user_set", "user_setonce", "user_add"};
    file.Write(events.at(static_cast<std::size_t>(type)), Parameters(paramsJson));
}

void LocalAnalytics::TrackAttribution(std::string_view eventToken)
{
    file.Write("attribution", Json::Object{{"token", eventToken}});
}

std::string LocalAnalytics::GetDistinctId()
{
    return StoredId("vl__device_id");
}

VLAnalyticsWrapper::Graphics LocalAnalytics::GetGraphics()
{
    // What the renderer demands of every machine; there may be no context to ask for more.
    return {.shaderLevel = 30, .deviceType = "OpenGLES3", .version = "OpenGL ES 3.0", .supportsEtc2 = true};
}

} // namespace qb::local
