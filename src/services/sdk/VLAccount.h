#pragma once

#include "services/sdk/VLCallbackQueue.h"
#include "services/sdk/VLRecords.h"

#include <vector>

namespace qb {
inline namespace velmora {

// The SDK's module that logs the player in and out, and binds their account to a social one.
class VLAccount : public Singleton<VLAccount> {
public:
    // The callbacks with a body belong to screens of the SDK that this game never opens.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnLoginSuccess(const VLSession& session) = 0;
        virtual void OnLoginError(const VLError& error) = 0;
        virtual void OnResetPasswordSuccess(const std::string& /*ywid*/) {}
        virtual void OnResetPasswordError(const VLError&) {}
        virtual void OnLogout() = 0;
        virtual void OnBindAccountSuccess(const VLSession&) {}
        virtual void OnBindAccountError(const VLError&) {}
        virtual void OnBindOrLoginWithAgainConfirm(const std::string& /*ywid*/) {}
        virtual void OnBindOrLoginSuccess(bool isBind, const VLSession& session) = 0;
        virtual void OnBindOrLoginError(const VLError& error) = 0;
        virtual void OnCloseUserCenter() {}
        virtual void OnGetBindInfoSuccess(const std::string& /*uid*/, const std::vector<VLSocialInfo>& /*socialDetail*/,
                                          const std::string& /*email*/)
        {
        }
        virtual void OnGetBindInfoError(const VLError&) {}
        virtual void OnResetMobilePasswordSuccess(const std::string& /*message*/) {}
        virtual void OnResetMobilePasswordError(const VLError&) {}
        virtual void OnSendSmsCodeSuccess() {}
        virtual void OnSendSmsCodeError(const VLError&) {}
        virtual void OnCountryCallingCodeSuccess(const std::string& /*message*/) {}
        virtual void OnCountryCallingCodeError(const VLError&) {}
        virtual void OnSwitchPGSAccountStatus(VLSwitchAccountStatus, VLAccountType, bool /*needLogOut*/,
                                              const std::string& /*currentYwid*/, const std::string& /*toYwid*/)
        {
        }
        virtual void OnUserCenterOpenFailed() {}
        virtual void OnNeedVIPMAllAuthorization() {}
        virtual void OnAuthorizeVipMallUserCallback(const VLOptionalError&) {}
    };

    VLAccount& SetDelegate(IDelegate* sdkDelegate);
    // Whether the device remembers a login of an earlier run.
    bool IsUserLoggedIn();
    void Login(VLAccountType type);
    // Binds the current account to a social account, or changes to the account that is bound to it already.
    void BindOrLogin(VLAccountType type);
    void Logout();

private:
    friend Singleton;
    VLAccount() = default;

    VLForwarder<IDelegate>& game = Global<VLForwarder<IDelegate>>();
};

// The device side of `VLAccount`.
class VLAccountWrapper {
public:
    virtual ~VLAccountWrapper() = default;
    virtual bool IsUserLoggedIn() = 0;
    virtual void Login(VLAccountType type) = 0;
    virtual void Logout() = 0;
    // Returns false, and sends no answer, on a device that offers no such social account.
    virtual bool BindOrLogin(VLAccountType) { return false; }
};

} // namespace velmora
} // namespace qb
