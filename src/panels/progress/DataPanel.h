#pragma once

#include "ui/popup/Panel.h"

namespace qb {

class Generator;

// One line's figures in the statistics.
class DataItem final : public Component {
public:
    // Once. From then on it keeps the waiting count up to date.
    void SetData(Generator& line);
    void ShowMaxTip();
    void ShowMinTip();

private:
    void ShowTip(std::string_view sprite, std::string_view key);
};

// The statistics: what vans, conveyor and lines can each handle, graded so that the player sees the bottleneck, and
// the figures of every line. All but the waiting counts are taken when it opens.
class DataPanel final : public Panel {
public:
    void OnOverlayClick() override { ClosePanel(); }

private:
    enum class Grade { Green, Blue, Orange, Red };

    void Init() override;
    void InitShow() override;
    void OnDestroyPanel() override;
    void ShowRates();
    void ShowUnloadingTime();
    void UpdateCount();
    void ShowLines();
    void ShowFigure(std::string_view card, std::string_view text, Grade grade);
    // For the tutorial: draws the eye to the lines' rate, and then to the close button.
    void PointOutLineRate();
};

} // namespace qb
