#pragma once

#include "engine/reactive/Event.h"
#include "services/sdk/VLCallbackQueue.h"
#include "services/sdk/VLRecords.h"

#include <map>
#include <variant>

namespace qb {
inline namespace velmora {

// A record whose members the device chooses.
using VLValues = std::map<std::string, std::variant<std::int64_t, double, bool, std::string>, std::less<>>;
// A handler of the region's answer. The member "cmp_region" of `regionInfo` is the integer 1 where the consent form
// applies.
using OnFetchRegionInfoDelegate = std::function<void(const VLValues& regionInfo, const VLOptionalError& error)>;

// The SDK's odds and ends: its log, the device's language and region, its own texts, the tracking permission.
class VLSdkUtils {
public:
    class IUtilDelegate {
    public:
        virtual ~IUtilDelegate() = default;
        virtual void OnRequestIDFATrackingAuthorization(VLIDFAAuthorizationStatus status) = 0;
        virtual void OnRequestPermissionResult(const VLValues&) {}
        virtual void clipPhotoPathSuccess(const std::string& path) = 0;
        virtual void clipPhotoPathFailed(const VLError& error) = 0;
        virtual void compressedPictureResult(const VLOptionalError& error, const std::string& path,
                                             const std::string& size) = 0;
        virtual void showPictureCallback(const VLOptionalError& error) = 0;
        virtual void openGalleryCallback(const VLOptionalError& error, const std::string& path) = 0;
        virtual void OnQueryDeviceLevelSuccess(const std::string& /*message*/) {}
        virtual void OnQueryDeviceLevelFail() = 0;
        virtual void OnFetchCountryCodeResult(const std::string& countryCode) = 0;
        virtual void OnRequestIosCameraAuthorizationResult(bool authorized) = 0;
    };

    // Writes to the SDK's log, which is silent in production unless its debug logging is on.
    static void Log(VLLogType type, std::string_view tag, std::string_view msg);
    // A debug line under the game's usual tag.
    static void Debug(std::string_view msg) { Log(VLLogType::VLDebug, "vl", msg); }

    // Two lower-case letters; Indonesian is "in". Empty when unknown.
    static std::string GetLanguage();
    // Two upper-case letters. Empty when unknown.
    static std::string GetCountry();
    static std::string GetStringResource(std::string_view key);

    // The answer goes to each OnFetchRegionInfoDelegate of the event.
    static void FetchRegionInfo();
    static Event<VLValues, VLOptionalError>& FetchRegionInfoDelegate();

    static void SetUtilDelegate(IUtilDelegate* utilDelegate);
    static void RequestIDFATrackingAuthorization();
};

// The device side of `VLSdkUtils`.
class VLSdkUtilsWrapper {
public:
    virtual ~VLSdkUtilsWrapper() = default;
    virtual void Log(VLLogType type, std::string_view tag, std::string_view msg) = 0;
    virtual std::string GetLanguage() = 0;
    virtual std::string GetCountry() = 0;
    virtual std::string GetStringResource(std::string_view key) = 0;
    virtual void FetchRegionInfo(VLReply<VLValues, VLOptionalError> reply) = 0;
    virtual void RequestIDFATrackingAuthorization() = 0;
};

} // namespace velmora
} // namespace qb
