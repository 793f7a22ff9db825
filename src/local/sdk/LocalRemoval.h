#pragma once

#include "local/sdk/LocalAccount.h"
#include "services/sdk/VLRemoveAccount.h"

namespace qb::local {

// The account removal of the local SDK. A player with a profile proves who they are by naming it, and a guest by being
// here. The request can be taken back until its waiting time is over. Where it stands is reported after each login, and
// when the app returns from a pause to find the account gone. The e-mail address is not kept.
//
// Scripted: `verifiers`, `verify`, `remove` and `revoke`, each `ok|fail`.
class LocalRemoval : public VLRemoveAccountWrapper {
public:
    LocalRemoval(ScriptedOutcomes& outcomes, LocalAccount& account);

    void RequestValidSocialList(const std::vector<VLAccountType>& typeList) override;
    void VerifyUserIdentity(const VLRemovalAccountVerifyData& data) override;
    void RemoveAccount(const VLBaseRemovalAccountInfo& info) override;
    void RevokeAccountRemoval() override;

private:
    VLRemovalStatus Status() const;
    void ReportStatus();
    void AnswerVerification(const VLRemovalAccountVerifyData& data, bool isProven);
    // The error for an operation that is not allowed, or that a script makes fail.
    VLOptionalError ErrorOf(const std::string& operation, bool isAllowed);

    VLForwarder<VLRemoveAccount::IDelegate>& game = Global<VLForwarder<VLRemoveAccount::IDelegate>>();
    ScriptedOutcomes& outcomes;
    LocalAccount& account;
    Scope scope;
};

} // namespace qb::local
