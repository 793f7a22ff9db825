#pragma once

#include "engine/core/Global.h"

namespace qb {
inline namespace velmora {

class VLAccountWrapper;
class VLAdvertisingWrapper;
class VLAnalyticsWrapper;
class VLPaymentWrapper;
class VLPushWrapper;
class VLRemoveAccountWrapper;
class VLSdkUtilsWrapper;
class VLSdkWrapper;
class VLSmartHelpWrapper;
class VLUMPWrapper;

// The device side of the VL SDK: what a platform implements, and plugs into `Port<VLDevice>`, to give the game its
// accounts, store, videos and analytics. Each module has a wrapper interface, declared beside the module, and answers
// through that module's `VLForwarder`. A device may lack any module: the facade then answers each request with
// `VLError::Unavailable()` and drops what needs no answer.
class VLDevice {
public:
    virtual ~VLDevice() = default;

    virtual VLSdkWrapper* Core() { return nullptr; }
    virtual VLSdkUtilsWrapper* Utils() { return nullptr; }
    virtual VLAccountWrapper* Account() { return nullptr; }
    virtual VLRemoveAccountWrapper* RemoveAccount() { return nullptr; }
    virtual VLAnalyticsWrapper* Analytics() { return nullptr; }
    virtual VLPaymentWrapper* Payment() { return nullptr; }
    virtual VLAdvertisingWrapper* Advertising() { return nullptr; }
    virtual VLPushWrapper* Push() { return nullptr; }
    virtual VLUMPWrapper* Consent() { return nullptr; }
    virtual VLSmartHelpWrapper* SmartHelp() { return nullptr; }
};

// One module of the device, or null when the device lacks it or there is no device.
template <class Wrapper>
Wrapper* DeviceModule(Wrapper* (VLDevice::*module)())
{
    VLDevice* device = Port<VLDevice>::Find();
    return device ? (device->*module)() : nullptr;
}

} // namespace velmora
} // namespace qb
