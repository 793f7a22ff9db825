#pragma once

#include "core/ports/DialogData.h"
#include "ui/popup/Panel.h"

namespace qb {

// A message with up to two buttons, and a price in gems if there is one.
class WarningPanel final : public Panel {
public:
    using Data = WarningData;

private:
    void Init() override;
    void OnOverlayClick() override;
};

} // namespace qb
