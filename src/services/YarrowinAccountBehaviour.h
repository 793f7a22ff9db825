#pragma once

#include "services/SdkListeners.h"
#include "services/sdk/VLAccount.h"

namespace qb {

// The game's delegate for the SDK's account module. It turns the module's callbacks into handlers that belong to one
// request and run at most once.
class YarrowinAccountBehaviour : public Singleton<YarrowinAccountBehaviour>, private VLAccount::IDelegate {
public:
    using LoginSuccessDelegate = SdkListeners<VLSession>::Success;
    using LoginFailedDelegate = SdkListeners<VLSession>::Failure;
    using BindOrLoginSuccessDelegate = SdkListeners<bool, VLSession>::Success;
    using BindOrLoginFailedDelegate = SdkListeners<bool, VLSession>::Failure;
    using LogoutDelegate = std::function<void()>;

    static constexpr int noRemoval = -10;

    // Logs in with the account that the device remembers, or else as a guest.
    void Login(const Scope& owner, LoginSuccessDelegate success, LoginFailedDelegate fail);
    // Both log in as a guest.
    void LoginExpress(const Scope& owner, LoginSuccessDelegate success, LoginFailedDelegate fail);
    void LoginAgain(const Scope& owner, LoginSuccessDelegate success, LoginFailedDelegate fail);
    void BindOrLogin(const Scope& owner, VLAccountType type, BindOrLoginSuccessDelegate success,
                     BindOrLoginFailedDelegate failed);
    void Logout(const Scope& owner, LogoutDelegate success);

    static VLAccountType ParseAccountType(std::string_view typestr);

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

    SdkListeners<VLSession> loginListeners;
    SdkListeners<bool, VLSession> bindListeners;
    Event<> logoutListeners;
};

} // namespace qb
