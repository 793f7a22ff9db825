#pragma once

#include "core/ports/DialogData.h"
#include "ui/popup/Panel.h"

namespace qb {

// A question to be answered with yes or no.
class ConfirmationPanel final : public Panel {
public:
    using Data = ConfirmationData;

private:
    void Init() override;
    void OnOverlayClick() override;
};

} // namespace qb
