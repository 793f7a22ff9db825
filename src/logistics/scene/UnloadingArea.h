#pragma once

#include "logistics/scene/MapItemArrow.h"
#include "logistics/scene/MapItemView.h"

namespace qb {

// The docks as one map item, which opens the vans' upgrades. Its template has the children "fx_arrow" and "FocusPlane".
class UnloadingArea : public MapItemView {
public:
    void InitView() override { arrow.Rest(GetObject().At("fx_arrow")); }
    void MouseUp() override;
    void SetFocus() override;
    void UnFocus() override;
    void ShowArrow(bool shown) { arrow.Show(shown); }

private:
    ArrowBounce arrow;
};

} // namespace qb
