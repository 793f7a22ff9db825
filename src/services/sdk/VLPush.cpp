/*
 * Hands push requests to the device's push module, and answers for a missing one with "not
 * allowed" or an unknown status.
 */
#include "services/sdk/VLPush.h"

#include "services/sdk/VLDevice.h"

namespace qb {
inline namespace velmora {

VLPush& VLPush::SetDelegate(IDelegate* sdkDelegate)
{
    // Null is accepted here and clears the delegate: the forwarder looks at the pointer on
    // delivery, so answers already queued are then dropped.
    game.SetDelegate(sdkDelegate);
    return *this;
}

bool VLPush::IsNotificationStatus()
{
    auto* device = DeviceModule(&VLDevice::Push);
    return device && device->IsNotificationStatus();
}

void VLPush::RequestInAppNotificationAuthorization()
{
    if (auto* device = DeviceModule(&VLDevice::Push))
        device->RequestInAppNotificationAuthorization();
    else
        game.Send(&IDelegate::OnNotificationAuthorizationStatus, VLNotificationAuthorizationStatus::Unknown);
}

void VLPush::ShowNotificationSettings()
{
    if (auto* device = DeviceModule(&VLDevice::Push))
        device->ShowNotificationSettings();
}

} // namespace velmora
} // namespace qb
