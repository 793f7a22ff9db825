/*
 * Passes account calls on to the device's module and, where there is none, sends the game the
 * matching error callback itself, so that a login attempt is still answered.
 */
#include "services/sdk/VLAccount.h"

#include "engine/core/Log.h"
#include "services/sdk/VLDevice.h"

namespace qb {
inline namespace velmora {

VLAccount& VLAccount::SetDelegate(IDelegate* sdkDelegate)
{
    if (sdkDelegate)
        game.SetDelegate(sdkDelegate);
    else
        Log::Error(" `sdkDelegate` must not be null.");
    return *this;
}

bool VLAccount::IsUserLoggedIn()
{
    auto* device = DeviceModule(&VLDevice::Account);
    return device && device->IsUserLoggedIn();
}

void VLAccount::Login(VLAccountType type)
{
    if (auto* device = DeviceModule(&VLDevice::Account))
        device->Login(type);
    else
        game.Send(&IDelegate::OnLoginError, VLError::Unavailable());
}

void VLAccount::BindOrLogin(VLAccountType type)
{
    auto* device = DeviceModule(&VLDevice::Account);
    // False means that the device sends no answer, so the error has to come from here.
    if (!device || !device->BindOrLogin(type))
        game.Send(&IDelegate::OnBindOrLoginError, VLError::Unavailable());
}

void VLAccount::Logout()
{
    // Without a module, logging out still reports OnLogout, not an error.
    if (auto* device = DeviceModule(&VLDevice::Account))
        device->Logout();
    else
        game.Send(&IDelegate::OnLogout);
}

} // namespace velmora
} // namespace qb
