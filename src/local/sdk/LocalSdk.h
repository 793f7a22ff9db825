#pragma once

#include "local/sdk/LocalAccount.h"
#include "local/sdk/LocalAdvertising.h"
#include "local/sdk/LocalAnalytics.h"
#include "local/sdk/LocalConsent.h"
#include "local/sdk/LocalCore.h"
#include "local/sdk/LocalCrashReporter.h"
#include "local/sdk/LocalHelpDesk.h"
#include "local/sdk/LocalPush.h"
#include "local/sdk/LocalRemoval.h"
#include "local/sdk/LocalStore.h"
#include "local/sdk/LocalUtils.h"
#include "services/sdk/VLDevice.h"

namespace qb::local {

// What a phone would supply, for a desktop: the device side of the VL SDK and a crash-report client. Nothing leaves
// the machine but a login's request for a session key, which goes to the account service at the game host. It keeps
// the device's identity and credentials in a file of its own (SdkStorage), the rest in the preferences under keys that
// begin "vl__", and writes "analytics.jsonl" and "crashes.jsonl" in the data folder.
//
// `Global<LocalSdk>()` makes it and plugs it in; the app does that first of all. Each module is a class of its own.
class LocalSdk : public VLDevice {
public:
    LocalSdk();

    // Decides an operation's next answer; each module names its own. Throws std::invalid_argument for any other.
    void Script(std::string_view operation, std::string_view outcome) { outcomes.Script(operation, outcome); }

    LocalCore* Core() override { return &core; }
    LocalPush* Push() override { return &push; }
    LocalStore* Payment() override { return &store; }
    LocalUtils* Utils() override { return &utils; }
    LocalAccount* Account() override { return &account; }
    LocalRemoval* RemoveAccount() override { return &removal; }
    LocalConsent* Consent() override { return &consent; }
    LocalHelpDesk* SmartHelp() override { return &helpDesk; }
    LocalAdvertising* Advertising() override { return &advertising; }
    LocalAnalytics* Analytics() override { return &analytics; }

private:
    ScriptedOutcomes outcomes;
    LocalCrashReporter crashReporter;
    LocalAnalytics analytics;
    LocalPush push;
    LocalCore core{outcomes};
    LocalConsent consent{outcomes};
    LocalHelpDesk helpDesk{outcomes};
    LocalAdvertising advertising{outcomes};
    LocalStore store{outcomes};
    LocalUtils utils{outcomes};
    LocalAccount account{outcomes};
    LocalRemoval removal{outcomes, account};
    Scope scope;
};

} // namespace qb::local
