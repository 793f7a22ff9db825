/*
 * Runs the removal of an account as a chain of steps, each answered through the delegate.
 * VerifyUserIdentity hands out a signed proof, RemoveAccount checks that proof before it starts
 * the waiting time, and RevokeAccountRemoval can stop it until the account counts as removed. The
 * state itself lives in AccountRegister under the current player's id, and ErrorOf decides for
 * each request whether it fails.
 */
#include "local/sdk/LocalRemoval.h"

#include "core/foundation/Settings.h"
#include "engine/core/Engine.h"
#include "local/SessionKey.h"
#include "local/sdk/AccountRegister.h"
#include "local/sdk/SignInSheet.h"

namespace qb::local {

namespace {

using Delegate = VLRemoveAccount::IDelegate;
using enum VLAccountRemoveGeneralStatus;

constexpr std::int64_t failedCode = 2101;
constexpr std::int64_t refusedCode = 2102;

// A proof is made like a session key, under another secret so that neither passes for the other.
std::string ProofSecret()
{
    return "removal:" + Settings::Get().aesSecret;
}

} // namespace

LocalRemoval::LocalRemoval(ScriptedOutcomes& outcomes, LocalAccount& account) : outcomes(outcomes), account(account)
{
    for (const char* operation : {"verifiers", "verify", "remove", "revoke"})
        outcomes.Offer(operation, {"ok", "fail"});
    account.loggedIn.Subscribe(scope, [this] { ReportStatus(); });
    // On return from a pause, just a finished removal is reported; a normal or waiting account
    // stays silent until the next login.
    Engine::Get().paused.OnChange(scope, [this](bool paused) {
        if (!paused && Status().generalStatus == VLAccountRemoved)
            ReportStatus();
    });
}

void LocalRemoval::RequestValidSocialList(const std::vector<VLAccountType>& typeList)
{
    std::vector<VLAccountType> valid = typeList;
    // Keeps those of the requested types for which the player has a profile. The list is sent even
    // when there is an error beside it.
    std::erase_if(valid, [this](VLAccountType type) { return !AccountRegister::HasProfile(account.PlayerId(), type); });
    game.Send(&Delegate::OnRequestValidSocialListCallback, valid, ErrorOf("verifiers", account.IsUserLoggedIn()));
}

void LocalRemoval::VerifyUserIdentity(const VLRemovalAccountVerifyData& data)
{
    // A guest has no name to give, so having no profile at all is the proof. A player with a
    // profile cannot pass this way.
    if (data.accountType == VLAccountType::YWAccountTypeExpress)
        return AnswerVerification(data, !AccountRegister::HasProfile(account.PlayerId()));
    // The data is copied into the callback, as the sheet answers after this call has returned. The
    // name proves something only if its owner is the current player.
    OpenSignInSheet(data.accountType, "Enter the name of this game's profile to prove that it is yours.",
                    [this, data](const std::string& profile) {
                        AnswerVerification(data,
                                           AccountRegister::OwnerOf(data.accountType, profile) == account.PlayerId());
                    });
}

void LocalRemoval::AnswerVerification(const VLRemovalAccountVerifyData& data, bool isProven)
{
    if (const VLOptionalError error = ErrorOf("verify", isProven && account.IsUserLoggedIn()))
        return game.Send(&Delegate::OnVerifyUserIdentityCallback, std::nullopt, error);
    // The proof travels in appleSignCode and is bound to this player's id. RemoveAccount reads it
    // back from the same field.
    const VLBaseRemovalAccountInfo proof{.region = data.region,
                                         .ywid = account.PlayerId(),
                                         .appleSignCode = MakeSessionKey(account.PlayerId(), ProofSecret()),
                                         .accountType = data.accountType};
    game.Send(&Delegate::OnVerifyUserIdentityCallback, proof, std::nullopt);
}

void LocalRemoval::RemoveAccount(const VLBaseRemovalAccountInfo& info)
{
    // Checked against the player of this moment, so a proof made for one player does not remove
    // another. An account whose removal is already waiting is refused as well.
    const bool isProven = CheckSessionKey(info.appleSignCode, ProofSecret()) == account.PlayerId();
    const VLOptionalError error = ErrorOf("remove", isProven && Status().generalStatus == VLAccountNormal);
    if (!error)
        AccountRegister::BeginRemoval(account.PlayerId());
    // Status() is read after BeginRemoval, so the answer carries the new state.
    game.Send(&Delegate::OnRemoveAccountCallback, Status(), error);
}

void LocalRemoval::RevokeAccountRemoval()
{
    // Remembered before anything changes, since it decides both the refusal and the report at the
    // end.
    const bool isTooLate = Status().generalStatus == VLAccountRemoved;
    const VLOptionalError error = ErrorOf("revoke", !isTooLate);
    if (!error)
        AccountRegister::RevokeRemoval(account.PlayerId());
    game.Send(&Delegate::OnRevokeAccountRemovalCallback, Status(), error);
    // This comes after the callback because ReportStatus makes the register forget the account,
    // and the callback's status is read from there.
    if (isTooLate)
        ReportStatus();
}

VLRemovalStatus LocalRemoval::Status() const
{
    const VLAccountRemoveGeneralStatus status = AccountRegister::RemovalOf(account.PlayerId());
    return {.ywid = account.PlayerId(), .generalStatus = status, .status = static_cast<int>(status)};
}

void LocalRemoval::ReportStatus()
{
    // Read before Forget, so that the report still tells of the removed account.
    const VLRemovalStatus status = Status();
    if (status.generalStatus == VLAccountRemoved)
        AccountRegister::Forget(status.ywid);
    game.Send(&Delegate::OnRequestAccountRemovalStatusCallback, status, std::nullopt);
}

VLOptionalError LocalRemoval::ErrorOf(const std::string& operation, bool isAllowed)
{
    // The script is asked first, so a scripted failure gives failedCode even for an operation that
    // would be refused. With "ok", the operation must still be allowed.
    if (outcomes.Take(operation) == "fail")
        return VLError::Of(failedCode, "Simulated failure of " + operation);
    if (!isAllowed)
        return VLError::Of(refusedCode, "Refused: " + operation);
    return std::nullopt;
}

} // namespace qb::local
