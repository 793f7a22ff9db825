/*
 * Fills a yes-or-no dialog from its data and closes it with the callback of the button that was
 * tapped. A tap on the overlay closes it with neither answer.
 */
#include "ui/dialogs/ConfirmationPanel.h"

namespace qb {

void ConfirmationPanel::Init()
{
    const Data& question = GetData<Data>();
    SetText("Title/Text", question.Title);
    SetText("Description", question.Description);
    SetText("YesButton/Text", question.YesText);
    SetText("NoButton/Text", question.NoText);

    AfterClose(question.OnClose);
    OnClick("YesButton", [this] { CloseThen(GetData<Data>().OnYes); });
    OnClick("NoButton", [this] { CloseThen(GetData<Data>().OnNo); });
}

void ConfirmationPanel::OnOverlayClick()
{
    ClosePanel();
}

} // namespace qb
