#pragma once

#include "core/config/ShopConfigs.h"
#include "ui/popup/Panel.h"

namespace qb {

class RecyclingList;

// The shop: one list, whose rows and their order come from the scene's layout table. Each row is a ShopItemView, and
// fills and runs itself. A row that cannot be built is reported and left out.
class ShopPanelNew final : public Panel {
public:
    void OnOverlayClick() override { ClosePanel(); }

private:
    void Init() override;
    void OnClosing() override;
    GameObject* OnGetItemByIndex(RecyclingList& list, int index) const;

    std::vector<ShopPanelConfig> shopPanelLists;
};

} // namespace qb
