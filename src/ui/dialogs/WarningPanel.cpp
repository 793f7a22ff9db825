/*
 * Fills a message dialog from its data and then shows or hides each optional part. Texts are set
 * on hidden parts too, so visibility alone decides what appears.
 */
#include "ui/dialogs/WarningPanel.h"

namespace qb {

void WarningPanel::Init()
{
    const Data& warning = GetData<Data>();
    style.staysOnTop = warning.StaysOnTop;
    SetText("Title/Text", warning.Title);
    SetText("Description", warning.Description);
    SetText("Description2", warning.Description2);
    SetText("DiamondObj/Text", warning.DiamondText);
    SetText("YesButton/Text", warning.YesText);
    SetText("NoButton/Text", warning.NoText);

    Show("Title/CloseBtn", warning.ShowClose);
    // The second text has no flag of its own: leaving it empty hides it.
    Show("Description2", !warning.Description2.empty());
    Show("DiamondObj", warning.ShowDiamond);
    Show("YesButton", warning.ShowYes);
    Show("NoButton", warning.ShowNo);

    AfterClose(warning.OnClose);
    OnClick("YesButton", [this] { CloseThen(GetData<Data>().OnYes); });
    OnClick("NoButton", [this] { CloseThen(GetData<Data>().OnNo); });
}

void WarningPanel::OnOverlayClick()
{
    // The overlay stands in for the close button, so it does nothing while that button is hidden.
    if (GetData<Data>().ShowClose)
        ClosePanel();
}

} // namespace qb
