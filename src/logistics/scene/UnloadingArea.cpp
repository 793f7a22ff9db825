/*
 * Opens the unloading panel on a tap and passes the highlight on to the "FocusPlane" child, which
 * its template must have.
 */
#include "logistics/scene/UnloadingArea.h"

#include "core/ports/Panels.h"
#include "logistics/scene/FocusPlane.h"

namespace qb {

void UnloadingArea::MouseUp()
{
    Panels::Open(PanelType::UnloadingPanel);
}

void UnloadingArea::SetFocus()
{
    GetObject().Get<FocusPlane>("FocusPlane").Show();
}

void UnloadingArea::UnFocus()
{
    GetObject().Get<FocusPlane>("FocusPlane").Hide();
}

} // namespace qb
