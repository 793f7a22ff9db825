#pragma once

#include "local/sdk/ScriptedOutcomes.h"
#include "services/sdk/VLAccount.h"

namespace qb::local {

// The accounts of the local SDK. The device has one guest, whose id stays the same from run to run, and it remembers
// who is logged in. Each login gets a new session key.
//
// Scripted: `login ok|fail|refused`, where `refused` gives a key that the server will not accept.
class LocalAccount : public VLAccountWrapper {
public:
    explicit LocalAccount(ScriptedOutcomes& outcomes);

    // The player id that a guest login gives. It is made when it is first asked for.
    std::string GuestId();

    bool IsUserLoggedIn() override;
    void Login(VLAccountType type) override;
    void Logout() override;

private:
    VLForwarder<VLAccount::IDelegate>& game = Global<VLForwarder<VLAccount::IDelegate>>();
    ScriptedOutcomes& outcomes;
};

} // namespace qb::local
