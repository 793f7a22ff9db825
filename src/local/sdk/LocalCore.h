#pragma once

#include "local/sdk/ScriptedOutcomes.h"
#include "services/sdk/VLSdk.h"

namespace qb::local {

// The core of the local SDK, which is always a sandbox. Once installed, it passes every error that the game logs to
// the crash reporter, as a phone's SDK does with uncaught ones.
//
// Scripted: `install ok|fail`.
class LocalCore : public VLSdkWrapper {
public:
    explicit LocalCore(ScriptedOutcomes& outcomes);

    Settings GetSettings() const override { return {.crashReporting = true}; }
    void StartCrashReporting() override;
    void Install() override;
    void SetGameLanguage(VLLanguage language) override;
    void LogUserInfoUpdate(const VLUserInfo& user) override;
    // These are for a phone SDK's other processes and its servers, and here there are none.
    void Broadcast(std::string_view) override {}
    void StartGameServer() override {}

private:
    VLForwarder<VLSdk::IDelegate>& game = Global<VLForwarder<VLSdk::IDelegate>>();
    ScriptedOutcomes& outcomes;
    std::string lastError;
    Scope crashReporting;
};

} // namespace qb::local
