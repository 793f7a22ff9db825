#pragma once

#include "ui/popup/Panel.h"

namespace qb {

// Where a sorting line is upgraded; its data is the line's id. It shows one GeneratorSubpanel at a time, pages between
// the built lines with two arrows, and keeps the camera on the line that it shows.
class GeneratorPanel final : public Panel {
public:
    void ShowSubpanel(int id);

private:
    void Init() override;
    void InitShow() override;
    void OnClosing() override;
    void OnOverlayClick() override { ClosePanel(); }

    void GuideFirstUpgrades();
    void TurnPage(int step);
    void UpdateArrows();
    void EnableArrow(std::string_view path, bool isEnabled);
    void SlideArrows(float outwards, float seconds, Ease ease, float delay = 0);

    int currentId = 0;
    Ref<GameObject> page;
};

} // namespace qb
