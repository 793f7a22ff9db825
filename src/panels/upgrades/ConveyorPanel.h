#pragma once

#include "ui/popup/Panel.h"

namespace qb {

// Sells the presorter's levels and its outlets, each of which feeds one line. Opened with the text "GenGoto", from a
// line that has no outlet, it points at the outlet's button for a while.
class ConveyorPanel final : public Panel {
public:
    void UpdateStatus();

private:
    void Init() override;
    void InitShow() override;
    void OnClosing() override;
    void OnOverlayClick() override;

    void OnUpgradeLevel();
    void OnUpgradeOutStock();
    void GuideFirstLevels();
    void GuideSecondOutlet();
    void PointAtOutlet();
    void RemoveHand();

    Ref<GameObject> hand;
};

} // namespace qb
