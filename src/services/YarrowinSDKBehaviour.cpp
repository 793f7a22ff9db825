/*
 * Runs the SDK's installation as a small state machine and holds push messages back while the game
 * loads. The state goes from None to Started to Done, and a failure leads back to None so that
 * InstallSDK can try again. Install handlers hear one answer, while the authorization listeners
 * are raised without being emptied and go on hearing later reports.
 */
#include "services/YarrowinSDKBehaviour.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace qb {

void YarrowinSDKBehaviour::InstallSDK(const Scope& owner, InstallCallBack success, InstallCallBack fail)
{
    // Neither handler is kept or called in this case, so a caller that waits for `success` would
    // wait forever.
    if (installState == InstallState::Done)
        return Log::Info("SDK has been installed");
    InstallSDKSuccessListener.Subscribe(owner, std::move(success));
    InstallSDKFailLIstener.Subscribe(owner, std::move(fail));
    if (installState == InstallState::Started)
        return;
    Log::Info("Start InstallSDK");
    // Set before the install call, so that an answer given inside that call is not overwritten
    // with Started.
    installState = InstallState::Started;
    VLPush::Instance().SetDelegate(this);
    VLSdkUtils::SetUtilDelegate(this);
    VLSdk::Instance().SetDelegate(this).Install();
}

void YarrowinSDKBehaviour::AddNotificationAuthorizationListener(const Scope& owner, InstallCallBack callback)
{
    NotificationAuthorizationListener.Subscribe(owner, std::move(callback));
}

void YarrowinSDKBehaviour::RequestIDFATrackingAuthorization(const Scope& owner,
                                                            std::function<void(VLIDFAAuthorizationStatus)> callback)
{
    RequestIDFATrackingAuthorizationLIstener.Subscribe(owner, std::move(callback));
    VLSdkUtils::RequestIDFATrackingAuthorization();
}

void YarrowinSDKBehaviour::SetLoading(bool loading)
{
    isLoading = loading;
    // The queue is taken out whole before the loop, because with `loading` true each message is
    // pushed back onto the member, which must not grow while it is walked. With `loading` false
    // they are raised in order of arrival.
    for (const std::string& message : std::exchange(waitingPushMessages, {}))
        OnPushNotificationClickBack(message);
}

void YarrowinSDKBehaviour::OnSdkInstallSuccess(const std::string& config)
{
    installState = InstallState::Done;
    AnswerOnce(InstallSDKSuccessListener, InstallSDKFailLIstener, config);
}

void YarrowinSDKBehaviour::OnSdkInstallError(const VLError& error)
{
    // Set before the handlers run, so that a failure handler may call InstallSDK again at once and
    // start a new attempt.
    installState = InstallState::None;
    AnswerOnce(InstallSDKFailLIstener, InstallSDKSuccessListener, error.ToJsonString());
}

void YarrowinSDKBehaviour::OnReceiveNotificationMessage(const std::string&, int, const std::string& message)
{
    OnPushNotificationClickBack(message);
}

void YarrowinSDKBehaviour::OnPushNotificationClickBack(const std::string& message)
{
    // The flag starts as true, so a message that comes before the first load has ended waits too.
    if (isLoading)
        return waitingPushMessages.push_back(message);
    pushMessage.Raise(message);
    Log::Info("Push message: {}", message);
}

void YarrowinSDKBehaviour::OnNotificationAuthorizationStatus(VLNotificationAuthorizationStatus status)
{
    NotificationAuthorizationListener.Raise(std::string(NameOf(status)));
}

void YarrowinSDKBehaviour::OnSdkPushRegisterReadyMessage(bool isRegister, const std::string& pushToken)
{
    VLSdkUtils::Log(VLLogType::VLWarn, "OnSdkPushRegisterReadyMessage",
                    fmt::format("OnSdkPushRegisterReadyMessage:{},{}", isRegister, Masked(pushToken)));
}

void YarrowinSDKBehaviour::OnRequestIDFATrackingAuthorization(VLIDFAAuthorizationStatus status)
{
    RequestIDFATrackingAuthorizationLIstener.Raise(status);
}

void YarrowinSDKBehaviour::NotImplemented()
{
    throw std::logic_error("This SDK callback is not implemented");
}

} // namespace qb
