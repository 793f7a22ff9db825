#pragma once

#include "ui/popup/Panel.h"

namespace qb {

// The machine cards of this centre's lines, and the way to the shop's boxes. Its data is a bool: whether the menu
// button was reminding the player of cards.
class CardPanel final : public Panel {
public:
    void OnOverlayClick() override { ClosePanel(); }

private:
    void Init() override;
    void OnClosing() override;
    void PointAtObtainOnce();
    void Obtain();

    bool isFirstOpen = false;
    Ref<GameObject> hand;
};

} // namespace qb
