#pragma once

#include "services/sdk/VLCallbackQueue.h"
#include "services/sdk/VLTypes.h"

#include <string>

namespace qb {
inline namespace velmora {

// The SDK's module for push notices: the system's permission, and word of the notices that arrive or are opened.
class VLPush : public Singleton<VLPush> {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnReceiveNotificationMessage(const std::string& channel, int isAppInForeground,
                                                  const std::string& message) = 0;
        virtual void OnPushNotificationClickBack(const std::string& message) = 0;
        virtual void OnNotificationAuthorizationStatus(VLNotificationAuthorizationStatus status) = 0;
        virtual void OnGetNotificationAuthorizationStatus(VLNotificationAuthorizationStatus) {}
        virtual void OnSdkPushRegisterReadyMessage(bool isRegister, const std::string& pushToken) = 0;
    };

    VLPush& SetDelegate(IDelegate* sdkDelegate);
    // Whether the system allows this app's notifications.
    bool IsNotificationStatus();
    void RequestInAppNotificationAuthorization();
    void ShowNotificationSettings();

private:
    friend Singleton;
    VLPush() = default;

    VLForwarder<IDelegate>& game = Global<VLForwarder<IDelegate>>();
};

// The device side of `VLPush`.
class VLPushWrapper {
public:
    virtual ~VLPushWrapper() = default;
    virtual bool IsNotificationStatus() = 0;
    virtual void RequestInAppNotificationAuthorization() = 0;
    virtual void ShowNotificationSettings() = 0;
};

} // namespace velmora
} // namespace qb
