#pragma once

#include "services/sdk/VLCallbackQueue.h"
#include "services/sdk/VLRecords.h"

#include <vector>

namespace qb {
inline namespace velmora {

// Where the removal of an account stands.
struct VLRemovalStatus {
    std::string ywid;
    VLAccountRemoveGeneralStatus generalStatus = VLAccountRemoveGeneralStatus::VLAccountUnkown;
    int status = 0;
};

// The SDK's module through which a player has their account removed, or takes that request back.
class VLRemoveAccount : public Singleton<VLRemoveAccount> {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        // The device sends this by itself after a login.
        virtual void OnRequestAccountRemovalStatusCallback(const VLRemovalStatus& status,
                                                           const VLOptionalError& error) = 0;
        virtual void OnRevokeAccountRemovalCallback(const VLRemovalStatus& status, const VLOptionalError& error) = 0;
        virtual void OnRequestValidSocialListCallback(const std::vector<VLAccountType>& typeList,
                                                      const VLOptionalError& error) = 0;
        virtual void OnVerifyUserIdentityCallback(const std::optional<VLBaseRemovalAccountInfo>& info,
                                                  const VLOptionalError& error) = 0;
        virtual void OnRemoveAccountCallback(const VLRemovalStatus& status, const VLOptionalError& error) = 0;
        virtual void OnClickUserCenterDeleteAction() = 0;
        virtual void OnUserAccountDeleteProcessUICallback(const VLOptionalError& error, const std::string& ywid) = 0;
        virtual void
        OnRequestDeleteAccountEmailVerificationCodeCallback(const std::optional<VLBaseRemovalAccountInfo>& info,
                                                            const VLOptionalError& error) = 0;
    };

    void SetRemoveAccountDelegate(IDelegate* sdkDelegate) { game.SetDelegate(sdkDelegate); }
    // Asks which of these account types can prove who the player is.
    void RequestValidSocialList(const std::vector<VLAccountType>& typeList);
    void VerifyUserIdentity(const VLRemovalAccountVerifyData& data);
    void RemoveAccount(const VLBaseRemovalAccountInfo& info);
    void RevokeAccountRemoval();

private:
    friend Singleton;
    VLRemoveAccount() = default;

    VLForwarder<IDelegate>& game = Global<VLForwarder<IDelegate>>();
};

// The device side of `VLRemoveAccount`.
class VLRemoveAccountWrapper {
public:
    virtual ~VLRemoveAccountWrapper() = default;
    virtual void RequestValidSocialList(const std::vector<VLAccountType>& typeList) = 0;
    virtual void VerifyUserIdentity(const VLRemovalAccountVerifyData& data) = 0;
    virtual void RemoveAccount(const VLBaseRemovalAccountInfo& info) = 0;
    virtual void RevokeAccountRemoval() = 0;
};

} // namespace velmora
} // namespace qb
