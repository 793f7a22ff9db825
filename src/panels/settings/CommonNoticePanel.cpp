/*
 * Shows one of two notices by the removal status that the panel was opened with, and binds the OK
 * button to match. While the removal is pending, OK revokes it; once the account is gone, OK signs
 * in anew and reloads the game. Both calls run behind the loading cover, which success and failure
 * alike take down.
 */
#include "panels/settings/CommonNoticePanel.h"

#include "core/ports/Feedback.h"
#include "core/ports/Restarts.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Text.h"
#include "services/SDKManager.h"
#include "services/YarrowinAccountBehaviour.h"
#include "services/sdk/VLSdkUtils.h"
#include "ui/popup/PopupManager.h"

namespace qb {

using Account = YarrowinAccountBehaviour;

void CommonNoticePanel::Init()
{
    const int status = GetData<int>();
    // A finished deletion cannot be waved away: the close button is hidden for it, and
    // OnOverlayClick ignores the tap too.
    Show("Title/CloseBtn", status == Account::APPLE_DELETE_STATUS_DELETING);
    if (status == Account::APPLE_DELETE_STATUS_DELETING) {
        SetIcon("Picture", "hourglass");
        Say("delete_popup1_title", "delete_popup1_content", "delete_popup1_cancel");
        OnClick("OkBt", &CommonNoticePanel::KeepAccount);
    } else if (status == Account::APPLE_DELETE_STATUS_DELETED) {
        SetIcon("Picture", "parcel");
        Say("delete_popup2_title", "delete_popup2_content", "delete_common_ok");
        OnClick("OkBt", &CommonNoticePanel::StartOver);
    }
}

void CommonNoticePanel::OnOverlayClick()
{
    if (GetData<int>() == Account::APPLE_DELETE_STATUS_DELETING)
        ClosePanel();
}

void CommonNoticePanel::Say(std::string_view title, std::string_view content, std::string_view ok)
{
    Get<Text>("Title/Text").SetKey(title);
    Get<Text>("Content").SetKey(content);
    Get<Text>("OkBt/Text").SetKey(ok);
}

void CommonNoticePanel::KeepAccount()
{
    VLSdkUtils::Debug("CommonNoticePanel APPLE_DELETE_STATUS_DELETING ok");
    PopupManager::Instance()->ShowLoadingDomodal(showing);
    Account::Instance().RevokeAccountRemoveStatus(
        showing, [this](const VLRemovalStatus&, const VLOptionalError& error) {
            PopupManager::Instance()->HideLoadingDomodal();
            Feedback::Toast(Localization::Get(error ? "delete_popup1_cancel_fail" : "delete_popup1_cancel_success"));
            // After a failure the notice stays open, so that the player can press OK again.
            if (!error)
                ClosePanel();
        });
}

void CommonNoticePanel::StartOver()
{
    VLSdkUtils::Debug("CommonNoticePanel APPLE_DELETE_STATUS_DELETED ok");
    const auto loggedIn = [this](int) {
        PopupManager::Instance()->HideLoadingDomodal();
        Restarts::Get().ReloadGame();
        ClosePanel();
    };
    // Leaves the panel open, because without a new sign-in OkBt is still the only way on.
    const auto failed = [](const StepError&) {
        PopupManager::Instance()->HideLoadingDomodal();
        Feedback::Toast("SDKLoginFailed");
    };
    PopupManager::Instance()->ShowLoadingDomodal(showing);
    Start(showing, SDKManager::LoginSDKAgain(), loggedIn, failed);
}

} // namespace qb
