#pragma once

#include "ui/popup/Panel.h"

namespace qb {

// The player's switch for each kind of push notice. The row "Switch1" holds switch 1, and so on.
class SettingPushPanel final : public Panel {
public:
    void OnOverlayClick() override { ClosePanel(); }

private:
    void Init() override;
    void OnDestroyPanel() override;
};

} // namespace qb
