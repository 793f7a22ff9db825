#pragma once

#include "engine/core/Global.h"
#include "services/sdk/VLTypes.h"

#include <string>

namespace qb {
inline namespace velmora {

// The SDK's module for user properties. On first use it reports what the device's graphics can do.
class VLThinkingGame : public Singleton<VLThinkingGame> {
public:
    void UserSet(VLUserTraceType type, std::string_view paramsJson);
    // The id by which analytics know this device.
    std::string GetDistinctId();

private:
    friend Singleton;
    VLThinkingGame();
};

// The SDK's module for events that go to one analytics channel directly.
class VLGoogleAnalytics : public Singleton<VLGoogleAnalytics> {
public:
    void trackEvent(std::string_view eventName, std::string_view paramsJson);

private:
    friend Singleton;
    VLGoogleAnalytics() = default;
};

// The SDK's module for attribution events.
class VLAdjust : public Singleton<VLAdjust> {
public:
    void trackEvent(std::string_view eventToken);

private:
    friend Singleton;
    VLAdjust() = default;
};

// The device side of the three modules above and of `VLSdk::TraceData`.
class VLAnalyticsWrapper {
public:
    struct Graphics {
        int shaderLevel = 0;
        std::string deviceType;
        std::string version;
        bool supportsEtc2 = false;
        bool supportsAstc = false;
        bool supportsRayTracing = false;
    };

    virtual ~VLAnalyticsWrapper() = default;
    virtual void TraceData(std::string_view eventName, std::string_view paramsJson, int channels) = 0;
    virtual void UserSet(VLUserTraceType type, std::string_view paramsJson) = 0;
    virtual void TrackAttribution(std::string_view eventToken) = 0;
    virtual std::string GetDistinctId() = 0;
    virtual Graphics GetGraphics() = 0;
};

} // namespace velmora
} // namespace qb
