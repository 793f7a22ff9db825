#pragma once

#include "engine/json/JsonReader.h"
#include "local/sdk/JsonLinesFile.h"
#include "services/sdk/VLAnalytics.h"

namespace qb::local {

// The analytics of the local SDK, whose every channel is one file. User properties appear in it as the events
// "user_set", "user_setonce" and "user_add", and attribution tokens as "attribution".
class LocalAnalytics : public VLAnalyticsWrapper {
public:
    explicit LocalAnalytics(std::filesystem::path path) : file(std::move(path)) {}

    void TraceData(std::string_view eventName, std::string_view paramsJson, int channels) override;
    void UserSet(VLUserTraceType type, std::string_view paramsJson) override;
    void TrackAttribution(std::string_view eventToken) override;
    std::string GetDistinctId() override;
    Graphics GetGraphics() override;

private:
    const Json& Parameters(std::string_view paramsJson);

    JsonLinesFile file;
    // The room of the last parameters, for the next.
    JsonReader reader;
    Json text;
};

} // namespace qb::local
