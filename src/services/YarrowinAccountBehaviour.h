#pragma once

#include "services/SdkListeners.h"
#include "services/sdk/VLAccount.h"
#include "services/sdk/VLRemoveAccount.h"

namespace qb {

// The game's delegate for the SDK's account and removal modules. It turns their callbacks into handlers that belong to
// one request and run at most once, and knows where the account's removal stands (YarrowinAccountRemoval.cpp).
class YarrowinAccountBehaviour : public Singleton<YarrowinAccountBehaviour>,
                                 private VLAccount::IDelegate,
                                 private VLRemoveAccount::IDelegate {
public:
    using LoginSuccessDelegate = SdkListeners<VLSession>::Success;
    using LoginFailedDelegate = SdkListeners<VLSession>::Failure;
    using BindOrLoginSuccessDelegate = SdkListeners<bool, VLSession>::Success;
    using BindOrLoginFailedDelegate = SdkListeners<bool, VLSession>::Failure;
    using LogoutDelegate = std::function<void()>;
    using Proof = std::optional<VLBaseRemovalAccountInfo>;
    using RequestValidSocialListCallback =
        std::function<void(const std::vector<VLAccountType>&, const VLOptionalError&)>;
    using AuthenticationSuccess = SdkListeners<Proof>::Success;
    using AuthenticationError = SdkListeners<Proof>::Failure;
    using RemoveIOSUserSuccess = SdkListeners<>::Success;
    using RemoveIOSUserError = SdkListeners<>::Failure;
    using RevokeAccountRemovalCallback = std::function<void(const VLRemovalStatus&, const VLOptionalError&)>;

    static constexpr int noRemoval = -10;
    // The waiting time runs.
    static constexpr int APPLE_DELETE_STATUS_DELETING = 0;
    static constexpr int APPLE_DELETE_STATUS_DELETED = 1;
    // Pending, as the settings test for it; nothing sets it.
    static constexpr int APPLE_DELETE_STATUS_DELETEPANDING = -1;

    // Logs in with the account that the device remembers, or else as a guest.
    void Login(const Scope& owner, LoginSuccessDelegate success, LoginFailedDelegate fail);
    // Both log in as a guest.
    void LoginExpress(const Scope& owner, LoginSuccessDelegate success, LoginFailedDelegate fail);
    void LoginAgain(const Scope& owner, LoginSuccessDelegate success, LoginFailedDelegate fail);
    void BindOrLogin(const Scope& owner, VLAccountType type, BindOrLoginSuccessDelegate success,
                     BindOrLoginFailedDelegate failed);
    void Logout(const Scope& owner, LogoutDelegate success);

    static VLAccountType ParseAccountType(std::string_view typestr);

    // Asks which of these account types can prove who the player is.
    void GetAuthenticationType(const Scope& owner, RequestValidSocialListCallback callback,
                               const std::vector<VLAccountType>& accountTypes);
    // Asks for the proof that RemoveIOSUser takes.
    void Authentication(const Scope& owner, VLAccountType type, AuthenticationSuccess success,
                        AuthenticationError error);
    // Begins the waiting time, during which RevokeAccountRemoveStatus takes the request back.
    void RemoveIOSUser(const Scope& owner, const VLBaseRemovalAccountInfo& data, RemoveIOSUserSuccess success,
                       RemoveIOSUserError error);
    void RevokeAccountRemoveStatus(const Scope& owner, RevokeAccountRemovalCallback callback);
    // Opens the notice panel if the account is being removed, or has been.
    void ShowRemovalNotice() const;

    // Where the removal of the current account stands.
    int AppleDeleteStatus = noRemoval;

private:
    friend Singleton;
    YarrowinAccountBehaviour();

    void OnLoginSuccess(const VLSession& session) override;
    void OnLoginError(const VLError& error) override;
    void OnLogout() override;
    void OnBindOrLoginSuccess(bool isBind, const VLSession& session) override;
    void OnBindOrLoginError(const VLError& error) override;

    void OnRequestAccountRemovalStatusCallback(const VLRemovalStatus& status, const VLOptionalError& error) override;
    void OnRevokeAccountRemovalCallback(const VLRemovalStatus& status, const VLOptionalError& error) override;
    void OnRequestValidSocialListCallback(const std::vector<VLAccountType>& typeList,
                                          const VLOptionalError& error) override;
    void OnVerifyUserIdentityCallback(const Proof& info, const VLOptionalError& error) override;
    void OnRemoveAccountCallback(const VLRemovalStatus& status, const VLOptionalError& error) override;
    // These three belong to screens of the SDK that this game never opens, and throw.
    void OnClickUserCenterDeleteAction() override;
    void OnUserAccountDeleteProcessUICallback(const VLOptionalError& error, const std::string& ywid) override;
    void OnRequestDeleteAccountEmailVerificationCodeCallback(const Proof& info, const VLOptionalError& error) override;
    // Of the SDK's user centre, which this game never opens: the first does nothing, and the second throws.
    virtual void OnOpenUserCenterErrorWithDeletedUser();
    virtual void OnCloseUserCenterDeleteAccountUsingGameUI();

    SdkListeners<VLSession>::SuccessList LoginSuccessListener;
    SdkListeners<VLSession>::FailureList LoginFailListener;
    SdkListeners<bool, VLSession>::SuccessList BindOrLoginSuccessListener;
    SdkListeners<bool, VLSession>::FailureList BindOrLoginFailedListener;
    Event<> LogoutListener;
    Event<std::vector<VLAccountType>, VLOptionalError> validListCallback;
    SdkListeners<Proof>::SuccessList authSuccess;
    SdkListeners<Proof>::FailureList authError;
    SdkListeners<>::SuccessList removeIOSUserSuccess;
    SdkListeners<>::FailureList removeIOSUserError;
    Event<VLRemovalStatus, VLOptionalError> revokeRemovalCallback;
};

} // namespace qb
