/*
 * Drives the account removal from the policy text to the request. Init asks which account types
 * the player can prove themselves with, and Step1/NextBt stays off until that answer comes. The
 * answer decides whether step two is shown or skipped, Authentication puts its proof into mData,
 * and OnEmailEntered adds the address before RequestRemoval sends the whole. Authentication and
 * RequestRemoval put up the loading cover, and their callbacks take it down, through Refuse on
 * failure.
 */
#include "panels/settings/AppleDeleteAccount.h"

#include "core/ports/Feedback.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/ui/InputField.h"
#include "services/YarrowinAccountBehaviour.h"
#include "services/sdk/VLSdkUtils.h"
#include "ui/popup/PopupManager.h"

#include <algorithm>
#include <regex>

namespace qb {
namespace {

using enum VLAccountType;

// Serves both for binding the buttons and for showing those that the player's types allow, so a
// new type needs its entry here and its button in the layout.
constexpr std::pair<VLAccountType, const char*> identityButtons[] = {{YWAccountTypeFacebook, "Step2/FBBt"},
                                                                     {YWAccountTypeGameCenter, "Step2/GCBt"},
                                                                     {YWAccountTypeGoogle, "Step2/GoogleBt"},
                                                                     {YWAccountTypeApple, "Step2/AppleBt"}};

// Takes nothing from the panel, so a callback can use it without holding this. The step on show
// stays as it is.
void Refuse(std::string_view toastKey)
{
    PopupManager::Instance()->HideLoadingDomodal();
    Feedback::Toast(Localization::Get(toastKey));
}

} // namespace

bool AppleDeleteAccount::hasEmail(const std::string& email)
{
    return std::regex_match(email, std::regex(R"(^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$)"));
}

void AppleDeleteAccount::Init()
{
    BindButtons();
    const std::string policy = VLSdkUtils::GetStringResource(VLDataConfigParams::VL__ACCOUNT_DELETION_POLICY);
    if (!policy.empty()) {
        Log::Info("OnAccountDelete policyStr {}", policy);
        SetText("Step1/Desc", policy);
    }
    // The policy shows from the start, but leads on only once it is known where to.
    Get<Button>("Step1/NextBt").interactable = false;
    YarrowinAccountBehaviour::Instance().GetAuthenticationType(
        showing, std::bind_front(&AppleDeleteAccount::OnAuthenticationTypes, this),
        {YWAccountTypeFacebook, YWAccountTypeGoogle});
}

void AppleDeleteAccount::BindButtons()
{
    OnClick("Step1/NextBt", &AppleDeleteAccount::OnPolicyRead);
    OnClick("Step1/CancelBt", &AppleDeleteAccount::onCloseUI);
    for (const auto& [type, path] : identityButtons)
        OnClick(path, [this, type = type] { Authentication(type); });
    OnClick("Step3/NextBt", &AppleDeleteAccount::OnEmailEntered);
    OnClick("Step3/CancelBt", &AppleDeleteAccount::onCloseUI);
}

void AppleDeleteAccount::OnAuthenticationTypes(const std::vector<VLAccountType>& types, const VLOptionalError& error)
{
    if (error)
        return Refuse("delete_toast1");
    AuthenticationTypeList = types;
    for (const VLAccountType type : types)
        Log::Info("AppleDeleteAccount AuthenticationTypeList: {}", ShortName(type));
    for (const auto& [type, path] : identityButtons)
        Show(path, std::ranges::count(types, type) > 0);
    Get<Button>("Step1/NextBt").interactable = true;
    ResetStep(STEP_1);
}

void AppleDeleteAccount::ResetStep(int step)
{
    Log::Info("AppleDeleteAccount ResetStep:{}", step);
    for (const int each : {STEP_1, STEP_2, STEP_3})
        Show(fmt::format("Step{}", each), each == step);
}

void AppleDeleteAccount::OnPolicyRead()
{
    // An empty list means a guest, who has nothing to choose in step two: they are authenticated
    // as YWAccountTypeExpress straight from step one and go on to step three.
    if (AuthenticationTypeList.empty())
        Authentication(YWAccountTypeExpress);
    else
        ResetStep(STEP_2);
}

void AppleDeleteAccount::Authentication(VLAccountType type)
{
    VLSdkUtils::Debug(fmt::format("OnAccountDelete Authentication start:{}", ShortName(type)));
    const auto verified = [this](const YarrowinAccountBehaviour::Proof& proof) {
        if (!proof)
            return Refuse("delete_toast1");
        PopupManager::Instance()->HideLoadingDomodal();
        VLSdkUtils::Debug(proof->ToJsonString());
        // Has to be stored before step three opens, because the address is added to this record
        // and both are sent together.
        mData = *proof;
        ResetStep(STEP_3);
    };
    PopupManager::Instance()->ShowLoadingDomodal(showing);
    YarrowinAccountBehaviour::Instance().Authentication(showing, type, verified,
                                                        [](const std::string&) { Refuse("delete_toast1"); });
}

void AppleDeleteAccount::OnEmailEntered()
{
    const std::string email = Get<InputField>("Step3/EmailIF").text.Get();
    const std::string confirmation = Get<InputField>("Step3/ConfirmEmailIF").text.Get();
    const bool isValid = !confirmation.empty() && hasEmail(email);
    if (!isValid || email != confirmation) {
        VLSdkUtils::Debug("AppleDeleteAccount email confirm error!!!");
        return Refuse(isValid ? "delete_toast3" : "delete_toast2");
    }
    mData.SetEmail(email);
    RequestRemoval();
}

void AppleDeleteAccount::RequestRemoval()
{
    const auto accepted = [this] {
        VLSdkUtils::Debug("OnAccountDelete RemoveIOSUser success");
        PopupManager::Instance()->HideLoadingDomodal();
        // The panel closes before the notice comes up, and nothing after this line uses the panel.
        onCloseUI();
        YarrowinAccountBehaviour::Instance().ShowRemovalNotice();
    };
    const auto refused = [](const std::string& errorJson) {
        Refuse("delete_toast4");
        VLSdkUtils::Debug(errorJson);
    };
    PopupManager::Instance()->ShowLoadingDomodal(showing);
    YarrowinAccountBehaviour::Instance().RemoveIOSUser(showing, mData, accepted, refused);
}

void AppleDeleteAccount::onCloseUI()
{
    VLSdkUtils::Debug("OnAccountDelete onCloseUI");
    PopupManager::Instance()->ClosePanel(PanelType::DeleteAccountPanel);
}

} // namespace qb
