#pragma once

#include "core/data/EMailResult.h"
#include "economy/boosters/Booster.h"
#include "ui/popup/Panel.h"

namespace qb {

// One mail, opened with its EMailResult. A mail with rewards can be collected, and any other deleted.
class EmailContentPanel final : public Panel {
public:
    void OnOverlayClick() override { ClosePanel(); }

private:
    void Init() override;
    void InitRewardList();
    void OnClaimFun();
    void OnDeleteFun();

    EMailResult eMailData;
    std::vector<BoosterPtr> boosterItems;
};

} // namespace qb
