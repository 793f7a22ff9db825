#pragma once

#include "ui/popup/Panel.h"

namespace qb {

// For testers: hands out ad coupons without limit. Only the settings' hidden entry leads here.
class DebugPanel final : public Panel {
    void Init() override;
    void OnOverlayClick() override { ClosePanel(); }
    void OnAddCoupon();
};

} // namespace qb
