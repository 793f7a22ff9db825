#pragma once

#include "ui/popup/Panel.h"

namespace qb {

// Tells the player that their account is about to be deleted, and offers to keep it; or that it has been, and then the
// only way on is to start over as a new guest. Its data is the removal status, an int.
class CommonNoticePanel final : public Panel {
    void Init() override;
    void OnOverlayClick() override;

    void Say(std::string_view title, std::string_view content, std::string_view ok);
    void KeepAccount();
    void StartOver();
};

} // namespace qb
