/*
 * Signs the player in or out through SDKManager and redraws the rows after the answer. A tap on
 * the bound account's row removes the binding, a tap on another row binds that one. The answer
 * tells whether the player is still the same: if so, a toast is enough, and if not, the game
 * reboots. The panel may be gone by then, so the callbacks hold a Ref and test it.
 */
#include "panels/settings/SettingLoginPanel.h"

#include "core/data/DataManager.h"
#include "core/ports/Feedback.h"
#include "core/ports/Restarts.h"
#include "engine/locale/Localization.h"
#include "services/SDKManager.h"
#include "ui/kit/Buttons.h"
#include "ui/popup/PopupManager.h"

namespace qb {
namespace {

// A long stay on the sign-in screen reboots the game and takes the panel with it. If the answer then names another
// player, the game must still change to their record, so the wait is not the panel's.
struct AccountChange {
    Scope waiting;
};

} // namespace

void SettingLoginPanel::Init()
{
    for (const Provider& provider : providers) {
        GameObject& row = At("Scroll").At(provider.row);
        // All four rows exist in the layout; currentList leaves Facebook and Google on show.
        row.SetActive(std::ranges::find(currentList, provider.type) != currentList.end());
        OnClick(row, [this, type = provider.type] { OnLoginClick(type); });
    }
    UpdateBindInfo();
    DataManager::Instance().SaveDataToServer();
}

void SettingLoginPanel::UpdateBindInfo()
{
    bool isSignedIn = false;
    for (std::size_t index = 0; index < providers.size(); ++index) {
        const Provider& provider = providers[index];
        const bool isBound = provider.type == SDKManager::SDK_AccountType();
        const kit::Tone tone = isBound ? kit::Tone::Slate : kit::Tone::Blue;
        GameObject& row = At("Scroll").At(provider.row);
        // With Google bound, index 1 takes "ui_setting_google_disconnect" and the other rows keep
        // their connect words.
        row.Get<Text>("Text").SetKey(isBound ? sigoutKeys[index] : siginKeys[index]);
        row.Get<Text>("Text").outline.color = kit::DeepOf(tone);
        row.Get<Image>().SetSprite(kit::ButtonSprite(tone));
        isSignedIn |= isBound;
    }
    Get<Text>("Hint").SetKey(isSignedIn ? "ui_account_hint_bound" : "ui_account_hint_guest");
    SetIcon("Status", isSignedIn ? "done" : "cloud");
}

void SettingLoginPanel::OnLoginClick(VLAccountType type)
{
    // Read before the call starts, because the bound account type may be another by the time the
    // answer comes.
    const bool isUnbinding = type == SDKManager::SDK_AccountType();
    const Ref<SettingLoginPanel> panel = *this;
    const auto answered = [panel, isUnbinding](bool isSamePlayer) {
        if (panel)
            panel->StopWaiting();
        // Stands outside the panel check, since the reboot is needed even when the panel has
        // closed.
        if (isSamePlayer)
            Feedback::Toast(Localization::Get(isUnbinding ? "ui_accout_log_out" : "ui_accout_login_success"));
        else
            Restarts::Get().RebootGame();
    };
    const auto failed = [panel](const StepError&) {
        if (panel)
            panel->StopWaiting();
    };
    PopupManager::Instance()->ShowLoadingDomodal(showing);
    Start(Global<AccountChange>().waiting, isUnbinding ? SDKManager::CanvelBind() : SDKManager::Bind(type), answered,
          failed);
}

void SettingLoginPanel::StopWaiting()
{
    UpdateBindInfo();
    PopupManager::Instance()->HideLoadingDomodal();
}

} // namespace qb
