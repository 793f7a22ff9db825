#pragma once

#include <functional>
#include <string>

// What the two common dialogs are opened with. The texts are already localised. Exactly one callback runs, once the
// dialog has closed: OnClose stands in for a missing OnYes or OnNo, and answers the close button and the back key.
namespace qb {

// For PanelType::WarningPanel.
struct WarningData {
    std::string Title;
    std::string Description;
    std::string Description2;
    std::string YesText;
    std::string NoText;
    bool ShowYes = true;
    bool ShowNo = true;
    // Without its close button the dialog ignores the back key too.
    bool ShowClose = true;
    // Stays above the panels opened after it and keeps its texts: for a notice whose only way on is to quit.
    bool StaysOnTop = false;
    bool ShowDiamond = false;
    std::string DiamondText;
    std::function<void()> OnYes;
    std::function<void()> OnNo;
    std::function<void()> OnClose;
};

// For PanelType::ConfirmationPanel.
struct ConfirmationData {
    std::string Title;
    std::string Description;
    std::string YesText;
    std::string NoText;
    std::function<void()> OnYes;
    std::function<void()> OnNo;
    std::function<void()> OnClose;
};

} // namespace qb
