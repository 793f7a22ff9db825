#pragma once

#include "ui/popup/Panel.h"

namespace qb {

struct BoxChanceData;

// One reward that a box may hold, and its chance.
class BoxDetailsItem final : public Component {
public:
    void Init(const BoxChanceData& chance, int totalWeights);
};

// What one draw from a box can give the player now. Its data is the BoxType.
class BoxDetailsPanel final : public Panel {
public:
    void OnOverlayClick() override { ClosePanel(); }

    static constexpr float rowHeight = 100;

private:
    void Init() override;
};

} // namespace qb
