/*
 * Takes an account's removal from proof of identity to request and withdrawal, and records its
 * progress in AppleDeleteStatus. The proof that Authentication obtains goes into RemoveIOSUser,
 * and RevokeAccountRemoveStatus can follow during the waiting time. Each of these subscribes its
 * handlers and then asks VLRemoveAccount, whose answer returns through a callback further down.
 * The callbacks write the status before they run the handlers, so a handler reads the new value.
 * The SDK's status reports set it too, and have no handlers waiting for them.
 */
#include "core/ports/Panels.h"
#include "core/ports/Restarts.h"
#include "engine/core/Log.h"
#include "services/YarrowinAccountBehaviour.h"
#include "services/sdk/VLSdkUtils.h"

#include <stdexcept>

namespace qb {
namespace {

// `__func__` gives the bare method name without its class, so the text reads, for example,
// "OnClickUserCenterDeleteAction is not implemented".
[[noreturn]] void NeverSent(const std::string& callback)
{
    throw std::logic_error(callback + " is not implemented");
}

bool IsBeingPlayed()
{
    // With nothing plugged into the port, the game counts as not being played, and the notice
    // stays closed.
    const Restarts* game = Port<Restarts>::Find();
    return game && game->IsLoadOver();
}

} // namespace

void YarrowinAccountBehaviour::GetAuthenticationType(const Scope& owner, RequestValidSocialListCallback callback,
                                                     const std::vector<VLAccountType>& accountTypes)
{
    // One list is enough here, because the callback takes the error as its second argument and so
    // hears success and failure alike.
    validListCallback.Subscribe(owner, std::move(callback));
    VLRemoveAccount::Instance().RequestValidSocialList(accountTypes);
}

void YarrowinAccountBehaviour::Authentication(const Scope& owner, VLAccountType type, AuthenticationSuccess success,
                                              AuthenticationError error)
{
    authSuccess.Subscribe(owner, std::move(success));
    authError.Subscribe(owner, std::move(error));
    VLRemoveAccount::Instance().VerifyUserIdentity(
        {.region = VLAccountRegion::VLAccountRegionGlobal, .accountType = type});
}

void YarrowinAccountBehaviour::RemoveIOSUser(const Scope& owner, const VLBaseRemovalAccountInfo& data,
                                             RemoveIOSUserSuccess success, RemoveIOSUserError error)
{
    removeIOSUserSuccess.Subscribe(owner, std::move(success));
    removeIOSUserError.Subscribe(owner, std::move(error));
    VLRemoveAccount::Instance().RemoveAccount(data);
}

void YarrowinAccountBehaviour::RevokeAccountRemoveStatus(const Scope& owner, RevokeAccountRemovalCallback callback)
{
    revokeRemovalCallback.Subscribe(owner, std::move(callback));
    VLRemoveAccount::Instance().RevokeAccountRemoval();
}

void YarrowinAccountBehaviour::ShowRemovalNotice() const
{
    // The status doubles as the panel's argument: 0 while the waiting time runs, 1 once the
    // account is removed. At -10 or -1 nothing opens.
    if (AppleDeleteStatus == APPLE_DELETE_STATUS_DELETING || AppleDeleteStatus == APPLE_DELETE_STATUS_DELETED)
        Panels::Open(PanelType::CommonNoticePanel, AppleDeleteStatus);
}

void YarrowinAccountBehaviour::OnRequestAccountRemovalStatusCallback(const VLRemovalStatus& status,
                                                                     const VLOptionalError& error)
{
    const std::string line = fmt::format("OnAccountDelete OnRemoveIOSAccountStatus {},{}", status.ywid,
                                         fmt::underlying(status.generalStatus));
    Log::Info("{},{},{}", line, status.status, ToJsonString(error));
    VLSdkUtils::Debug(line);

    // Other general statuses leave the field as it was: this callback never goes back to
    // noRemoval, which is left to a logout, a change of account or a successful revoke. An account
    // still in its waiting time is recorded here without opening the notice.
    if (status.generalStatus == VLAccountRemoveGeneralStatus::VLAccountRemoving) {
        AppleDeleteStatus = APPLE_DELETE_STATUS_DELETING;
    } else if (status.generalStatus == VLAccountRemoveGeneralStatus::VLAccountRemoved) {
        AppleDeleteStatus = APPLE_DELETE_STATUS_DELETED;
        // While the game loads or restarts there is nothing to show it on; the app asks again when that is over.
        if (IsBeingPlayed())
            ShowRemovalNotice();
    }
}

void YarrowinAccountBehaviour::OnRevokeAccountRemovalCallback(const VLRemovalStatus& status,
                                                              const VLOptionalError& error)
{
    Log::Info("OnAccountDelete OnRevokeAccountRemovalCallback {}", ToJsonString(error));
    // After a failed revoke the removal still stands, so the status is kept. The handlers hear the
    // answer either way.
    if (!error)
        AppleDeleteStatus = noRemoval;
    const auto answered = std::move(revokeRemovalCallback);
    answered.Raise(status, error);
}

void YarrowinAccountBehaviour::OnRequestValidSocialListCallback(const std::vector<VLAccountType>& typeList,
                                                                const VLOptionalError& error)
{
    std::string line = "OnAccountDelete OnRequestValidSocialListCallback";
    for (const VLAccountType type : typeList)
        line += fmt::format(" {}", ShortName(type));
    Log::Info("{}", line);
    VLSdkUtils::Debug(line);
    // Moved out before the call, so that a handler which asks again from inside is kept for the
    // next answer and not lost with this one.
    const auto answered = std::move(validListCallback);
    answered.Raise(typeList, error);
}

void YarrowinAccountBehaviour::OnVerifyUserIdentityCallback(const Proof& info, const VLOptionalError& error)
{
    if (error) {
        Log::Warning("OnAccountDelete OnAuthenticationError {}", error->ToJsonString());
        return AnswerOnce(authError, authSuccess, error->ToJsonString());
    }
    // The proof may be empty even without an error, and is passed on as it is. RemoveIOSUser takes
    // a plain value, so a handler has to check the optional before using it there.
    Log::Info("OnAccountDelete OnAuthenticationSuccess {}", info ? info->ToJsonString() : "");
    AnswerOnce(authSuccess, authError, info);
}

void YarrowinAccountBehaviour::OnRemoveAccountCallback(const VLRemovalStatus&, const VLOptionalError& error)
{
    if (error) {
        Log::Warning("OnAccountDelete OnRemoveAccountCallback error: {}", error->ToJsonString());
        return AnswerOnce(removeIOSUserError, removeIOSUserSuccess, error->ToJsonString());
    }
    // An accepted request only starts the waiting time; the deleted status comes from a later
    // status report. As this is set first, a success handler that calls ShowRemovalNotice does
    // open the panel.
    AppleDeleteStatus = APPLE_DELETE_STATUS_DELETING;
    AnswerOnce(removeIOSUserSuccess, removeIOSUserError);
}

void YarrowinAccountBehaviour::OnClickUserCenterDeleteAction()
{
    NeverSent(__func__);
}

void YarrowinAccountBehaviour::OnUserAccountDeleteProcessUICallback(const VLOptionalError&, const std::string&)
{
    NeverSent(__func__);
}

void YarrowinAccountBehaviour::OnRequestDeleteAccountEmailVerificationCodeCallback(const Proof&, const VLOptionalError&)
{
    NeverSent(__func__);
}

void YarrowinAccountBehaviour::OnOpenUserCenterErrorWithDeletedUser() {}

void YarrowinAccountBehaviour::OnCloseUserCenterDeleteAccountUsingGameUI()
{
    NeverSent(__func__);
}

} // namespace qb
