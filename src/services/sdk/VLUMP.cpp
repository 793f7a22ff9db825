/*
 * Sends the consent operations down one path, which calls the chosen wrapper method on the device
 * module or, without one, answers with an Unavailable error.
 */
#include "services/sdk/VLUMP.h"

#include "services/sdk/VLDevice.h"

namespace qb {
inline namespace velmora {

namespace {

void Request(void (VLUMPWrapper::*operation)(VLUMPWrapper::Reply), Event<VLOptionalError>& answer)
{
    const VLUMPWrapper::Reply reply = ReplyTo(answer);
    if (auto* device = DeviceModule(&VLDevice::Consent))
        (device->*operation)(reply);
    else
        reply(VLError::Unavailable());
}

} // namespace

void VLUMP::Install()
{
    Request(&VLUMPWrapper::Install, OnUMPInitializeDelegate);
}

void VLUMP::LoadAndPresentUMPFormIfRequired()
{
    Request(&VLUMPWrapper::LoadAndPresentUMPFormIfRequired, OnLoadAndPresentUMPFormIfRequiredDelegate);
}

void VLUMP::DisplayUMPForm()
{
    // Answers on the same event as LoadAndPresentUMPFormIfRequired, so a listener cannot tell from
    // the event which call it belongs to.
    Request(&VLUMPWrapper::DisplayUMPForm, OnLoadAndPresentUMPFormIfRequiredDelegate);
}

} // namespace velmora
} // namespace qb
