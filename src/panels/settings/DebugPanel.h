#pragma once

#include "ui/popup/Panel.h"

namespace qb {

// For testers: hands out ad coupons without limit. Only the settings' hidden entry leads here.
class DebugPanel final : public Panel {
public:
    // The advertising id's tracking permission, which no platform of this game asks for.
    void IDFAMessageBox(const std::string& /*message*/) {}
    void HasIDFA() {}
    void RequestIDFA() {}
    void GetIDFAStatus() {}

private:
    void Init() override;
    void OnOverlayClick() override { ClosePanel(); }
    void OnAddCoupon();
};

} // namespace qb
