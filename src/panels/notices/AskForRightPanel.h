#pragma once

#include "services/notices/NoticePushManager.h"
#include "ui/popup/Panel.h"

namespace qb {

// Says what notices would be good for just now, before the system asks whether to allow them. It is opened with an
// AskForRightData.
class AskForRightPanel final : public Panel {
public:
    void OnOverlayClick() override { ClosePanel(); }

private:
    void Init() override;
    void OnConfirm();
    void OnCancel();

    AskForRightData descData;
};

} // namespace qb
