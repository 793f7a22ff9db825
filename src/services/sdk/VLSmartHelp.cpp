/*
 * Forwards each help-desk call to the device's module, with replies made from this class's events.
 * Without such a module the same reply gets an Unavailable error, so the caller has one place to
 * listen.
 */
#include "services/sdk/VLSmartHelp.h"

#include "services/sdk/VLDevice.h"
#include "services/sdk/VLSdkUtils.h"

namespace qb {
inline namespace velmora {

void VLSmartHelp::ShowHelpView(VLSmartHelpViewType viewType)
{
    VLSdkUtils::Debug("[VLSmartHelp ShowHelpView].");
    const auto shown = ReplyTo(OnShowSmartHelpView);
    if (auto* device = DeviceModule(&VLDevice::SmartHelp))
        device->ShowHelpView(viewType, shown, ReplyTo(OnCloseSmartHelpView));
    else
        shown(VLError::Unavailable());
}

void VLSmartHelp::RequestUnreadMessage()
{
    VLSdkUtils::Debug("[VLSmartHelp RequestUnreadMessage].");
    // Without a device module the count is 0 and an error comes with it, so a listener must look
    // at the error first.
    const auto reply = ReplyTo(OnReceiveSmartHelpMessage);
    if (auto* device = DeviceModule(&VLDevice::SmartHelp))
        device->RequestUnreadMessage(reply);
    else
        reply(0, VLError::Unavailable());
}

} // namespace velmora
} // namespace qb
