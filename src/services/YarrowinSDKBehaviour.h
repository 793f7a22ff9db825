#pragma once

#include "services/SdkListeners.h"
#include "services/sdk/VLPush.h"
#include "services/sdk/VLSdk.h"
#include "services/sdk/VLSdkUtils.h"

#include <vector>

namespace qb {

// The game's delegate for the SDK's core, push and utility modules. It installs the SDK, once in the process, and
// passes on what the SDK reports by itself.
class YarrowinSDKBehaviour : public Singleton<YarrowinSDKBehaviour>,
                             private VLSdk::IDelegate,
                             private VLPush::IDelegate,
                             private VLSdkUtils::IUtilDelegate {
public:
    using InstallCallBack = std::function<void(const std::string&)>;

    // `success` gets the SDK's configuration, `fail` the error's JSON text. A call during the install waits for the
    // same answer, one after a failure tries again, and one after a success does nothing.
    void InstallSDK(const Scope& owner, InstallCallBack success, InstallCallBack fail);

    // The callback gets the name of the new status.
    void AddNotificationAuthorizationListener(const Scope& owner, InstallCallBack callback);
    void RequestIDFATrackingAuthorization(const Scope& owner, std::function<void(VLIDFAAuthorizationStatus)> callback);

    // The app sets this at the start and the end of each load. Push messages wait meanwhile, because those who handle
    // them read the save record.
    void SetLoading(bool loading);

    // A push notice has arrived, or the player has opened one.
    Event<std::string> pushMessage;
    // The consent form has been dealt with, so the settings may offer to show it again.
    bool isCmpDisplay = false;

private:
    enum class InstallState { None, Started, Done };

    friend Singleton;
    YarrowinSDKBehaviour() = default;

    void OnSdkInstallSuccess(const std::string& config) override;
    void OnSdkInstallError(const VLError& error) override;

    void OnReceiveNotificationMessage(const std::string& channel, int isAppInForeground,
                                      const std::string& message) override;
    void OnPushNotificationClickBack(const std::string& message) override;
    void OnNotificationAuthorizationStatus(VLNotificationAuthorizationStatus status) override;
    void OnSdkPushRegisterReadyMessage(bool isRegister, const std::string& pushToken) override;

    void OnRequestIDFATrackingAuthorization(VLIDFAAuthorizationStatus status) override;
    // Answers to requests that this game never makes.
    [[noreturn]] static void NotImplemented();
    void clipPhotoPathSuccess(const std::string&) override { NotImplemented(); }
    void clipPhotoPathFailed(const VLError&) override { NotImplemented(); }
    void compressedPictureResult(const VLOptionalError&, const std::string&, const std::string&) override
    {
        NotImplemented();
    }
    void showPictureCallback(const VLOptionalError&) override { NotImplemented(); }
    void openGalleryCallback(const VLOptionalError&, const std::string&) override { NotImplemented(); }
    void OnQueryDeviceLevelFail() override { NotImplemented(); }
    void OnFetchCountryCodeResult(const std::string&) override { NotImplemented(); }
    void OnRequestIosCameraAuthorizationResult(bool) override { NotImplemented(); }

    InstallState installState = InstallState::None;
    SdkListeners<std::string>::SuccessList InstallSDKSuccessListener;
    SdkListeners<std::string>::FailureList InstallSDKFailLIstener;
    Event<std::string> NotificationAuthorizationListener;
    Event<VLIDFAAuthorizationStatus> RequestIDFATrackingAuthorizationLIstener;
    bool isLoading = true;
    std::vector<std::string> waitingPushMessages;
};

} // namespace qb
