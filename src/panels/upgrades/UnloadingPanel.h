#pragma once

#include "ui/popup/Panel.h"

namespace qb {

// Sells what brings more parcels to the centre: unloading places, larger loads and more vans. The camera stays on the
// yard while it is open.
class UnloadingPanel final : public Panel {
public:
    void UpdateStatus();

private:
    void Init() override;
    void OnClosing() override;
    void OnOverlayClick() override { ClosePanel(); }

    void GuideSecondPlace();
    void OnUpgradeInStock();
    void OnUpgradeCargoFun();
    void OnUpgradeCountFun();
};

} // namespace qb
