#pragma once

#include "engine/reactive/Step.h"
#include "local/sdk/ScriptedOutcomes.h"
#include "services/sdk/VLAccount.h"

namespace qb::local {

// The logins of the local SDK. The device has one guest, whose id stays the same from run to run, and it remembers who
// is logged in. Each login gets a new session key from the account service at the game host, which gives a player's
// keys only to the device that holds the player's credential. In place of a social account the player names a local
// profile: a new name is bound to the current player, and a used one changes to its owner.
//
// Scripted: `login ok|fail|refused`, where `refused` gives a key that the server will not accept, and `bind ask|fail`.
class LocalAccount : public VLAccountWrapper {
public:
    explicit LocalAccount(ScriptedOutcomes& outcomes);

    // Empty while nobody is logged in.
    std::string PlayerId() const;

    bool IsUserLoggedIn() override { return !PlayerId().empty(); }
    void Login(VLAccountType type) override;
    void Logout() override;
    bool BindOrLogin(VLAccountType type) override;

    // Raised after the answer to each login or bind has been sent.
    Event<> loggedIn;

private:
    void SignIn(VLAccountType type, const std::string& profile);
    // Asks the account service for a key, then logs the player in and hands the session over; or hands the failure.
    void BeginSession(const std::string& playerId, VLAccountType type, std::function<void(VLSession)> begun,
                      std::function<void(VLError)> failed);

    VLForwarder<VLAccount::IDelegate>& game = Global<VLForwarder<VLAccount::IDelegate>>();
    ScriptedOutcomes& outcomes;
    Scope scope;
};

} // namespace qb::local
