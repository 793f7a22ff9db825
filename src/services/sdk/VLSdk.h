#pragma once

#include "services/sdk/VLCallbackQueue.h"
#include "services/sdk/VLRecords.h"

namespace qb {
inline namespace velmora {

// The player as the SDK's dashboards show them.
struct VLUserInfo {
    std::string serverId;
    std::string userId;
    std::string userName;
    std::string userLevel;
    std::string userVipLevel;
    bool isPaidUser = false;
};

// The core module of the VL SDK. It installs the SDK, and tells it about the language, the player and what they do.
class VLSdk : public Singleton<VLSdk> {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnSdkInstallSuccess(const std::string& config) = 0;
        virtual void OnSdkInstallError(const VLError& error) = 0;
    };

    VLSdk& SetDelegate(IDelegate* sdkDelegate);
    // Answered by exactly one of the delegate's callbacks.
    void Install();
    // True in production, false in the sandbox. Valid after `Install`.
    bool Environment() const { return isProduction; }

    void setGameLanguage(VLLanguage language);
    void startGameServer();
    void LogUserInfoUpdate(const VLUserInfo& user);
    // `switchDataChannel` is a mask of `VLDataChannelType` bits.
    void TraceData(std::string_view eventName, std::string_view paramJson, int switchDataChannel);

private:
    friend Singleton;
    VLSdk() = default;

    VLForwarder<IDelegate>& game = Global<VLForwarder<IDelegate>>();
    bool isProduction = false;
};

// The device side of `VLSdk`.
class VLSdkWrapper {
public:
    // How the publisher has set the SDK up for this build.
    struct Settings {
        bool production = false;
        bool debugLog = false;
        bool crashReporting = false;
    };

    virtual ~VLSdkWrapper() = default;
    virtual Settings GetSettings() const = 0;
    virtual void Broadcast(std::string_view messageJson) = 0;
    virtual void StartCrashReporting() = 0;
    virtual void Install() = 0;
    // The device keeps the language in its own storage.
    virtual void SetGameLanguage(VLLanguage language) = 0;
    virtual void StartGameServer() = 0;
    virtual void LogUserInfoUpdate(const VLUserInfo& user) = 0;
};

} // namespace velmora
} // namespace qb
