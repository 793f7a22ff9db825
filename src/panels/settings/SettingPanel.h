#pragma once

#include "ui/popup/Panel.h"

namespace qb {

// The settings: music and sound, the player's id, and the ways to the language, the account, the notices, the mail and
// the help desk. It stores nothing itself. Where `debugTapOrder` is set, four unseen buttons lie over its last line,
// and closing it after tapping them in that order opens the debug panel.
class SettingPanel final : public Panel {
public:
    static constexpr int hiddenButtons = 4;

private:
    void Init() override;
    void OnDestroyPanel() override;
    void OnSubPanelClose(Panel&) override;
    void OnOverlayClick() override { ClosePanel(); }
    void Update() override;

    void InitToggles();
    void InitItems();
    void InitHiddenButtons();
    void Refresh();

    void OnChangeMusic(bool on);
    void OnChangeSound(bool on);
    void OnLoginFun() { OpenSubPanel(PanelType::SettingLoginPanel); }
    void OnSetLanguageFun() { OpenSubPanel(PanelType::SettingLanguagePanel); }
    void OnNotifiFun();
    void OnEmailFun();
    void OnHelpShiftFun();
    void OnResetContent();
    void OnAccountDelete();
    // Offered by no button.
    void OnRestore();
    void OnHideDebugPanel(int ix);

    // How much of the hidden order has been tapped.
    std::size_t HideIndex = 0;
};

} // namespace qb
