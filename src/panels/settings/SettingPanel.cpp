/*
 * Puts the saved settings on show and passes each change or tap on to the manager concerned. Init
 * binds the controls, then Refresh and Update draw what can change later: Refresh runs again when
 * a sub-panel closes, and Update brings the deletion button in step with the removal status. The
 * numbered hidden buttons count a tap sequence in HideIndex, which is judged only when the panel
 * is destroyed.
 */
#include "panels/settings/SettingPanel.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/foundation/Settings.h"
#include "core/ports/Panels.h"
#include "core/ports/Sounds.h"
#include "economy/OfflineManager.h"
#include "economy/store/Purchase.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "panels/settings/SettingLanguagePanel.h"
#include "services/EMailManager.h"
#include "services/SDKManager.h"
#include "services/YarrowinAccountBehaviour.h"
#include "services/YarrowinHelpShiftBehaviour.h"
#include "services/YarrowinSDKBehaviour.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/SettingsEvents.h"
#include "services/notices/NoticePushManager.h"
#include "services/sdk/VLSmartHelp.h"
#include "services/sdk/VLUMP.h"
#include "ui/controls/ToggleButton.h"

namespace qb {

void SettingPanel::Init()
{
    const bool hasConsentForm = YarrowinSDKBehaviour::Instance().isCmpDisplay;
    Log::Info("VLUMP isShowResetContent：{}", hasConsentForm);
    Show("ResetContentBtn", hasConsentForm);
    SetText("UserId", "UID:" + SDKManager::SDK_Ywid());
    // The last letter tells whether adCouponSwitch is on: version 1.2.0 gives "v1.2.0_t" with it
    // and "v1.2.0_f" without.
    SetText("VersionText",
            fmt::format("v{}_{}", AppVersion(), ConfigManager::GetMiscConfig().adCouponSwitch ? 't' : 'f'));

    InitToggles();
    InitItems();
    InitHiddenButtons();
    Refresh();
    Update();
}

void SettingPanel::InitToggles()
{
    auto& music = Get<ToggleButton>("Music/MusicToggle");
    // The handler is attached only after Init, so setting the saved state does not count as a
    // change by the player. The same holds for the sound toggle.
    music.Init(DataManager::Instance().musicToggle.Get());
    music.OnValueChange = [this](bool on) { OnChangeMusic(on); };
    auto& sound = Get<ToggleButton>("Sound/SoundToggle");
    sound.Init(DataManager::Instance().soundToggle.Get());
    sound.OnValueChange = [this](bool on) { OnChangeSound(on); };
}

void SettingPanel::InitItems()
{
    OnClick("LanguageItem", &SettingPanel::OnSetLanguageFun);
    OnClick("LoginItem", &SettingPanel::OnLoginFun);
    OnClick("PushItem", &SettingPanel::OnNotifiFun);
    OnClick("EmailItem", &SettingPanel::OnEmailFun);
    OnClick("HelpshiftItem", &SettingPanel::OnHelpShiftFun);
    OnClick("ResetContentBtn", &SettingPanel::OnResetContent);
    OnClick("AccountDeleteBtn", &SettingPanel::OnAccountDelete);
    YarrowinHelpShiftBehaviour::Instance().hasUnreadMessages.Subscribe(
        showing, [this](bool unread) { Show("HelpshiftItem/RedDot", unread); });
}

void SettingPanel::InitHiddenButtons()
{
    // Without a tap order there is no sequence to enter, so the hidden buttons are off.
    Show("Hidden", !Settings::Get().debugTapOrder.empty());
    for (int ix = 1; ix <= hiddenButtons; ++ix)
        OnClick(fmt::format("Hidden/{}", ix), [this, ix] { OnHideDebugPanel(ix); });
}

void SettingPanel::Refresh()
{
    SetText("LanguageItem/LanguageBtn/Text", SettingLanguagePanel::CurrentLabel());
    Show("EmailItem/RedDot", EMailManager::Instance().GetUnreadCount() > 0);
}

void SettingPanel::OnSubPanelClose(Panel&)
{
    // A sub-panel may have changed the language or the number of unread mails, both of which show
    // here.
    Refresh();
}

void SettingPanel::Update()
{
    const int status = YarrowinAccountBehaviour::Instance().AppleDeleteStatus;
    const bool canDelete = status == YarrowinAccountBehaviour::noRemoval;
    auto& button = Get<Button>("AccountDeleteBtn");
    // Nothing is redrawn while the button already agrees with the status. After a completed
    // deletion it keeps the look it had.
    if (status == YarrowinAccountBehaviour::APPLE_DELETE_STATUS_DELETED || button.interactable == canDelete)
        return;
    button.interactable = canDelete;
    Get<Image>("AccountDeleteBtn")
        .SetSprite(canDelete ? "Quellbrook/Images/Common/btn_bg_e75558" : "Quellbrook/Images/Common/btn_bg_9e9e9e");
}

void SettingPanel::OnChangeMusic(bool on)
{
    DataManager::Instance().musicToggle.Set(on);
    if (!on)
        DataAnalysis::TraceEvent(analytics::closeBgm{});
}

void SettingPanel::OnChangeSound(bool on)
{
    DataManager::Instance().soundToggle.Set(on);
    if (on)
        Sounds::Play("sound_ui_click");
    else
        DataAnalysis::TraceEvent(analytics::closeSoundEffect{});
}

void SettingPanel::OnNotifiFun()
{
    if (NoticePushManager::HasRightOpen())
        OpenSubPanel(PanelType::SettingPushPanel);
    else
        NoticePushManager::ShowAskForRightPanel(AskForRightStep::setting_panel, false);
}

void SettingPanel::OnEmailFun()
{
    OpenSubPanel(PanelType::EMailPanel);
    // The red dot on this panel does not hang on this flag; it follows GetUnreadCount and is
    // updated by Refresh.
    EMailManager::Instance().unreadStatus.Set(false);
}

void SettingPanel::OnHelpShiftFun()
{
    YarrowinHelpShiftBehaviour::Instance().LoopRequestUnreadedMsg();
    VLSmartHelp::Instance().ShowHelpView(ConfigManager::GetMiscConfig().showFAQ ? VLSmartHelpViewType::FAQ
                                                                                : VLSmartHelpViewType::Conversation);
    OfflineManager::Instance().OnDelayTest();
}

void SettingPanel::OnResetContent()
{
    VLUMP::Instance().DisplayUMPForm();
}

void SettingPanel::OnAccountDelete()
{
    Panels::Open(PanelType::DeleteAccountPanel);
}

void SettingPanel::OnRestore()
{
    Purchase::Instance().RestoreAllPurchase(
        [] { Log::Info("The store has listed the open orders"); },
        [](std::int64_t code, const std::string& text) { Log::Warning("No restore: {} {}", code, text); });
}

void SettingPanel::OnHideDebugPanel(int ix)
{
    const std::string_view order = Settings::Get().debugTapOrder;
    // Gives a digit only for 1 to 9, which is as far as hiddenButtons may go.
    const char digit = static_cast<char>('0' + ix);
    // HideIndex is the number of digits tapped correctly so far. With the order "122", the taps 1,
    // 2, 2 raise it to 1, 2 and 3. After 1, 2 a tap on 1 sets it back to 1, as a new beginning,
    // and a tap on 3 to 0. It cannot pass the order's length, beyond which substr would throw; at
    // full length the remainder is empty, so one more tap starts over.
    if (order.substr(HideIndex).starts_with(digit))
        ++HideIndex;
    else
        HideIndex = order.starts_with(digit) ? 1 : 0;
}

void SettingPanel::OnDestroyPanel()
{
    // An empty order has length 0 and would match an untouched HideIndex, hence the first test. A
    // further hidden tap after the full sequence undoes it, so the sequence must come last before
    // closing.
    if (HideIndex > 0 && HideIndex == Settings::Get().debugTapOrder.size())
        Panels::Open(PanelType::DebugPanel);
}

} // namespace qb
