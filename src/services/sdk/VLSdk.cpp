/*
 * Connects the game to the SDK's core module and sends its trace events to the analytics module.
 * `SetDelegate` must come before `Install`, which refuses to run without a delegate. Calls that
 * have no callback do nothing when their module is absent.
 */
#include "services/sdk/VLSdk.h"

#include "engine/core/Log.h"
#include "services/sdk/VLAnalytics.h"
#include "services/sdk/VLDevice.h"
#include "services/sdk/VLSdkUtils.h"

namespace qb {
inline namespace velmora {

VLSdk& VLSdk::SetDelegate(IDelegate* sdkDelegate)
{
    if (!sdkDelegate) {
        Log::Error("`sdkDelegate` must not be null.");
        return *this;
    }
    game.SetDelegate(sdkDelegate);
    // This runs on each call with a non-null delegate. Crash reporting, where the settings ask for
    // it, starts here and so is requested before `Install`.
    if (auto* device = DeviceModule(&VLDevice::Core)) {
        device->Broadcast(R"({"vlid_acion":"vlid_install"})");
        if (device->GetSettings().crashReporting)
            device->StartCrashReporting();
    }
    return *this;
}

void VLSdk::Install()
{
    // Without a delegate the forwarder would drop the result unheard, so the install does not
    // start at all.
    if (!game.HasDelegate())
        return Log::Error(" Delegate not set, please call VLSdk.SetDelegate() first.");
    auto* device = DeviceModule(&VLDevice::Core);
    if (!device)
        return game.Send(&IDelegate::OnSdkInstallError, VLError::Unavailable());
    // Read before the device starts, so that `Environment()` is already right when the install
    // callback arrives. Without a core module it stays false.
    isProduction = device->GetSettings().production;
    VLSdkUtils::Debug(fmt::format("Environment: {}", isProduction));
    device->Install();
}

void VLSdk::setGameLanguage(VLLanguage language)
{
    if (auto* device = DeviceModule(&VLDevice::Core)) {
        device->Broadcast(R"({"vlid_acion":"vlsdk_language_modify"})");
        device->SetGameLanguage(language);
    }
}

void VLSdk::startGameServer()
{
    if (auto* device = DeviceModule(&VLDevice::Core))
        device->StartGameServer();
}

void VLSdk::LogUserInfoUpdate(const VLUserInfo& user)
{
    if (auto* device = DeviceModule(&VLDevice::Core))
        device->LogUserInfoUpdate(user);
}

void VLSdk::TraceData(std::string_view eventName, std::string_view paramJson, int switchDataChannel)
{
    if (eventName.empty())
        return Log::Error("TraceData eventName is null");
    if (auto* device = DeviceModule(&VLDevice::Analytics))
        device->TraceData(eventName, paramJson, switchDataChannel);
}

} // namespace velmora
} // namespace qb
