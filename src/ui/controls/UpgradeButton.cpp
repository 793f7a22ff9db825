/*
 * Turns two flags, highest level and locked, into what the button shows. Each setter stores its
 * flag before it calls Refresh, since IsOnOffer reads both.
 */
#include "ui/controls/UpgradeButton.h"

#include "ui/controls/SimpleButton.h"

namespace qb {

void UpgradeButton::OnCreate()
{
    GetObject().Get<SimpleButton>("Button").SetLongDown(true);
    SetMax(false);
}

void UpgradeButton::SetMax(bool value)
{
    isMax = value;
    GetObject().At("FullImage").SetActive(isMax);
    GetButton().GetObject().SetActive(!isMax);
    Refresh();
}

void UpgradeButton::SetLock(bool value)
{
    isLock = value;
    Refresh();
}

} // namespace qb
