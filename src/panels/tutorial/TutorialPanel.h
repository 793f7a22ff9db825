#pragma once

#include "core/config/ProgressConfigs.h"
#include "ui/popup/Panel.h"

namespace qb {

// The guide's dialogue. It shows the pages of the tutorial's present step, each typing itself in. A tap anywhere turns
// the page, and after the last one the tutorial moves on.
class TutorialPanel final : public Panel {
    void Init() override;
    void InitShow() override;
    void KeepClearOfSheet();
    void ShowPage();

    std::vector<TutorialDesc> descs;
    std::size_t index = 0;
};

} // namespace qb
