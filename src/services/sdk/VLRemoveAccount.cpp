/*
 * Sends each step of an account's removal to the device's module for it. Without that module, the
 * callback that belongs to the request is queued with a blank result and `VLError::Unavailable()`,
 * so a delegate must look at the error before it uses the result.
 */
#include "services/sdk/VLRemoveAccount.h"

#include "services/sdk/VLDevice.h"

namespace qb {
inline namespace velmora {

void VLRemoveAccount::RequestValidSocialList(const std::vector<VLAccountType>& typeList)
{
    if (auto* device = DeviceModule(&VLDevice::RemoveAccount))
        device->RequestValidSocialList(typeList);
    else
        game.Send(&IDelegate::OnRequestValidSocialListCallback, {}, VLError::Unavailable());
}

void VLRemoveAccount::VerifyUserIdentity(const VLRemovalAccountVerifyData& data)
{
    if (auto* device = DeviceModule(&VLDevice::RemoveAccount))
        device->VerifyUserIdentity(data);
    else
        game.Send(&IDelegate::OnVerifyUserIdentityCallback, std::nullopt, VLError::Unavailable());
}

void VLRemoveAccount::RemoveAccount(const VLBaseRemovalAccountInfo& info)
{
    // The failure carries the request's `ywid` back, so the delegate can tell which account it
    // concerns; the other status fields keep their defaults.
    if (auto* device = DeviceModule(&VLDevice::RemoveAccount))
        device->RemoveAccount(info);
    else
        game.Send(&IDelegate::OnRemoveAccountCallback, {.ywid = info.ywid}, VLError::Unavailable());
}

void VLRemoveAccount::RevokeAccountRemoval()
{
    if (auto* device = DeviceModule(&VLDevice::RemoveAccount))
        device->RevokeAccountRemoval();
    else
        game.Send(&IDelegate::OnRevokeAccountRemovalCallback, {}, VLError::Unavailable());
}

} // namespace velmora
} // namespace qb
